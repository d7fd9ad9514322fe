#pragma once

namespace diagnose {

// The error code of the machine's drives; 0 means no error.
class ErrorState
{
public:
    void set(int code) { _code = code; }
    int code() const { return _code; }
    bool hasError() const { return _code != 0; }

private:
    int _code = 0;
};

} // namespace diagnose
