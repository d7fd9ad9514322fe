#pragma once

namespace process {

// The columns of the process table of the job views, one per value of a
// step. The model, its delegate and its header share these numbers.
class ProcessTable
{
public:
    enum PROCESS_IDX : int {
        IDX_ID = 0,
        IDX_ROW_EDITOR = 1,
        IDX_REPETITIONS = 2,
        IDX_INSTRUCTION = 3,
        IDX_POWER_MODE = 4,
        IDX_SWAP_STATUS = 5,
        IDX_STAMPING = 6,
        IDX_TEACH_IN = 7,
        IDX_BACKGAUGE = 8,
        IDX_BENDING_ANGLE = 9,
        IDX_BENDING_ANGLE_CORRECTED = 10,
        IDX_UPPER_BEAM = 11,
        IDX_HEM_GAP = 12,
        IDX_MOVE_BACK = 13,
        IDX_BACKGAUGE_UNDER_TABLE = 14,
        IDX_BENDING_BEAM_DROP = 15,
        IDX_UPPER_BEAM_CORRECTION = 16
    };

    static constexpr int c_columnCount = 17;

    // A column number as a column; anything outside the table is IDX_ID.
    static constexpr PROCESS_IDX asEnum(int column)
    {
        return column > IDX_ID && column < c_columnCount ? PROCESS_IDX(column) : IDX_ID;
    }
};

} // namespace process
