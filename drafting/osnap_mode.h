// The object-snap switch of the drafting tools.
#pragma once

// Sets OSMODE, returning the old bits.
int SetOsnapMode(int bits);

// The object-snap bits for a scope, the user's mode again on every way out.
class ScopedOsnapMode {
public:
    explicit ScopedOsnapMode(int bits) : old_(SetOsnapMode(bits)) {}
    ~ScopedOsnapMode() { SetOsnapMode(old_); }
    ScopedOsnapMode(const ScopedOsnapMode&) = delete;
    ScopedOsnapMode& operator=(const ScopedOsnapMode&) = delete;

private:
    int old_;
};
