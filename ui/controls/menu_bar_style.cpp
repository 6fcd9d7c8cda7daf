// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_bar_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* menuBarStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        // A style of the application's kind, owned by the proxy (which would otherwise take
        // the application's own).
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        style = base ? new MenuBarStyle(base) : new MenuBarStyle;
        style->setParent(qApp);
    }
    return style;
}
