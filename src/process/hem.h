#pragma once

// The hem kind of a bending step: an opening hem is the first bend of a hem,
// made to the maximum bending angle; a closing hem presses it shut, leaving
// the hem gap. The numbers are those the step list and the views use.
enum class Hem : int { NONE = 0, OPENING = 1, CLOSING = 2 };
