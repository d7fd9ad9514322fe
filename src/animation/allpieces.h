#pragma once

// The piece number that stands for the whole profile rather than one piece
// of a split profile.
constexpr int allPieces = -1;
