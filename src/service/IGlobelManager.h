#pragma once
// The marker of the application's static session facades (the session holder and the
// machine identity); it declares nothing.
namespace orvalen::service {

class IGlobelManager {
protected:
    ~IGlobelManager() = default;
};

} // namespace orvalen::service
