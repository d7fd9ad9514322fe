#pragma once

namespace testsupport {

// The caption of the safety controller's firmware version as each of the
// program's languages writes it, colon included, joined from its two texts
// by the language's own pattern: one row per language, in the columns
// "language" and "caption" it adds to the current test's table.
void addSafetyFirmwareCaptionRows();

} // namespace testsupport
