#pragma once
// The underlined entry with icon and prompt that the login and workstation forms are made of.
#include "component/TextInputWithIcon.h"

#include <memory>

namespace orvalen::view::login {

inline std::shared_ptr<component::TextInputWithIcon> makeFormInput(const QString& name,
                                                                   const std::shared_ptr<platform::display::BitmapData>& icon,
                                                                   const QString& prompt, bool password = false)
{
    auto input = std::make_shared<component::TextInputWithIcon>();
    input->setName(name);
    input->setIcon(icon);
    input->setPrompt(prompt);
    input->setDisplayAsPassword(password);
    input->setFontSize(18);
    return input;
}

} // namespace orvalen::view::login
