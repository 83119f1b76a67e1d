// What a screen reader finds in a window: its accessibility tree walked through QAccessible, as the
// desktop's reader reaches it, each interactive control as "role name" (a control without a name
// shows as "role " with nothing after it).
#pragma once

#include <QAccessible>
#include <QWidget>
#include <string>
#include <vector>

namespace quillery::testing {

// The roles a user acts on: each needs a name to be told apart.
inline bool interactiveRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
    }
}

inline std::string roleAndName(QAccessible::Role role, const std::string& name) {
    return std::to_string(role) + " " + name;
}

// The controls of `role` (every interactive one when `role` is NoRole) under `node` that are
// shown, as "role name".
inline void reachedControls(QAccessibleInterface* node, std::vector<std::string>& out,
                            QAccessible::Role role = QAccessible::NoRole) {
    if (!node || node->state().invisible) return;
    const bool wanted = role == QAccessible::NoRole ? interactiveRole(node->role()) : node->role() == role;
    if (wanted)
        out.push_back(roleAndName(node->role(), node->text(QAccessible::Name).trimmed().toStdString()));
    for (int i = 0; i < node->childCount(); ++i) reachedControls(node->child(i), out, role);
}

inline std::vector<std::string> reachedControls(QWidget* window,
                                                QAccessible::Role role = QAccessible::NoRole) {
    std::vector<std::string> out;
    reachedControls(QAccessible::queryAccessibleInterface(window), out, role);
    return out;
}

// The interactive controls a screen reader reaches in `window` without a name ("43 " for a push
// button): empty when every one has a name.
inline std::vector<std::string> unnamedControls(QWidget* window) {
    std::vector<std::string> unnamed;
    for (const std::string& c : reachedControls(window))
        if (c.back() == ' ') unnamed.push_back(c);
    return unnamed;
}

}  // namespace quillery::testing
