#pragma once
// A single-line cell's text cut to its room. The runtime's text field clips at its edge, which
// can fall through the middle of a character; a text too long for its cell ends instead on the
// last whole character that leaves room for "…". Texts that fit come back unchanged.
#include <QString>
#include <QtGlobal>

namespace orvalen::renderer {

// `room` is the field's width less its margins and its 2 px gutter on either side; the face is
// the application's, at `fontSize` before the font scale.
QString fittedText(const QString& text, qint32 fontSize, bool bold, double room);

} // namespace orvalen::renderer
