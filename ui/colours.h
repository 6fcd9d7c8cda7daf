#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "layout.h"

// A layout colour as Qt sees it: fixed colours as they are, system colours from the palette.
QColor toQColor(Colour colour, const QPalette& palette);

QFont toQFont(const FontSpec& spec);
