#pragma once
// The end of one login run: "loginSuccess" with the session's UserDto, or "loginFailed" with
// a text to show, or none when the failure carries no text from the server.
#include "dto/UserDto.h"

#include "platform/core/MaybeText.h"
#include "platform/events/Event.h"

#include <memory>

namespace orvalen::event {

class LoginEvent : public platform::events::Event {
public:
    static inline const QString LOGIN_SUCCESS = QStringLiteral("loginSuccess");
    static inline const QString LOGIN_FAILED = QStringLiteral("loginFailed");

    LoginEvent(const QString& type, std::shared_ptr<dto::UserDto> userDto, platform::core::MaybeText error = std::nullopt,
               bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), userDto(std::move(userDto)), error(std::move(error)) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<LoginEvent>(*this); }

    std::shared_ptr<dto::UserDto> userDto;
    platform::core::MaybeText error;
};

} // namespace orvalen::event
