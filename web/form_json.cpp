#include "web/form_json.h"

#include "form/fonts.h"

namespace {

// Appends the low `digits` hexadecimal digits of `value`, in lower case. (No printf: its code
// would be most of what the page compiles when it starts.)
void appendHex(std::string& out, unsigned value, int digits)
{
    // The highest digit comes first: 10 in four digits is shifted by 12, 8, 4 and 0, giving
    // "000a". The shift must be signed, or the loop would not end.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += "0123456789abcdef"[(value >> shift) & 0xFu];
}

void appendString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and land here instead of being copied unchanged.
            out += "\\u";
            appendHex(out, static_cast<unsigned char>(c), 4);
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string colour(Rgb rgb)
{
    std::string text = "#";
    appendHex(text, rgb & 0xFFFFFF, 6);
    return text;
}

// Appends `"key":`, after a comma unless it is the object's first member.
void key(std::string& out, const char* name)
{
    // Needs a non-empty `out`. A string value ending in '{' causes no mistake, since its closing
    // quote comes after it.
    out += out.back() == '{' ? "\"" : ",\"";
    // The name is not escaped, so it must be a plain literal without quotes or backslashes.
    out += name;
    out += "\":";
}

void field(std::string& out, const char* name, std::string_view text)
{
    key(out, name);
    appendString(out, text);
}

void field(std::string& out, const char* name, int number)
{
    key(out, name);
    out += std::to_string(number);
}

// Named apart from field(): a string literal would convert to bool before std::string_view.
void flagField(std::string& out, const char* name, bool flag)
{
    key(out, name);
    out += flag ? "true" : "false";
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
        return "button";
    case ControlKind::OptionButton:
        return "option";
    case ControlKind::CheckBox:
        return "check";
    case ControlKind::Label:
        return "label";
    case ControlKind::PictureBox:
        return "box";
    }
    return "";
}

const char* roleName(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Button:
        return "button";
    case AccessibleRole::ToggleButton:
        return "toggle";
    case AccessibleRole::RadioButton:
        return "radio";
    case AccessibleRole::CheckBox:
        return "check";
    case AccessibleRole::StaticText:
        return "text";
    case AccessibleRole::Graphic:
        return "graphic";
    case AccessibleRole::Table:
        return "table";
    case AccessibleRole::Hidden:
        return "hidden";
    }
    return "";
}

void appendStrings(std::string& out, const std::vector<std::string>& texts)
{
    out += '[';
    for (const std::string& text : texts) {
        appendString(out, text);
        out += ',';
    }
    if (out.back() == ',')
        out.pop_back();
    out += ']';
}

// What a screen reader is told of the control: {"role", "name", "description", "pressed"}, and
// for a table "table": {"rows": [row headings], "columns": [column headings], "cells":
// [[a row's cells], ...]}.
void accessibleField(std::string& out, const Accessible& accessible)
{
    key(out, "a11y");
    out += '{';
    field(out, "role", roleName(accessible.role));
    field(out, "name", accessible.name);
    field(out, "description", accessible.description);
    flagField(out, "pressed", accessible.pressed);
    if (accessible.role == AccessibleRole::Table) {
        const AccessibleTable& table = accessible.table;
        out += ",\"table\":{\"rows\":";
        appendStrings(out, table.rowHeadings);
        out += ",\"columns\":";
        appendStrings(out, table.columnHeadings);
        out += ",\"cells\":[";
        for (const std::vector<std::string>& row : table.cells) {
            appendStrings(out, row);
            out += ',';
        }
        if (out.back() == ',')
            out.pop_back();
        out += "]}";
    }
    out += '}';
}

// A control's state's members: "caption", "left", "top", "width", "height", "bold", "enabled",
// "value", "a11y".
void stateFields(std::string& out, const ControlState& state)
{
    field(out, "caption", state.caption);
    field(out, "left", state.box.left);
    field(out, "top", state.box.top);
    field(out, "width", state.box.width);
    field(out, "height", state.box.height);
    flagField(out, "bold", state.bold);
    flagField(out, "enabled", state.enabled);
    field(out, "value", state.value);
    accessibleField(out, state.accessible);
}

} // namespace

std::string cssFont(const FontSpec& font)
{
    std::string css = font.bold ? "bold " : "";
    css += std::to_string(font.pixelSize) + "px ";
    if (font.faces == formFaces())
        css += "\"" + std::string(kFormFace) + "\", ";
    // Each face ends in a comma, so the fixed list below can follow directly, even when there are
    // no faces.
    for (const std::string& face : font.faces) {
        appendString(css, face);
        css += ", ";
    }
    css += "\"Yu Gothic UI\", \"Yu Gothic\", Meiryo, \"Noto Sans JP\", \"Noto Sans CJK JP\", "
           "\"Hiragino Sans\", \"Hiragino Kaku Gothic ProN\", sans-serif";
    return css;
}

std::string controlJson(const Control& control)
{
    std::string out = "{";
    field(out, "id", control.layoutId());
    field(out, "name", control.name());
    field(out, "index", control.index());
    field(out, "kind", kindName(control.kind()));
    if (control.container()) {
        field(out, "container", control.container()->layoutId());
    } else {
        key(out, "container");
        out += "null";
    }
    FontSpec font = control.font();
    font.bold = false;
    field(out, "font", cssFont(font));
    field(out, "stretch", font.stretch);
    if (control.kind() == ControlKind::Label) {
        const auto& label = static_cast<const Label&>(control);
        field(out, "fore", colour(label.ForeColor()));
        field(out, "back", colour(label.BackColor()));
        flagField(out, "autoSize", label.AutoSize());
    } else if (control.kind() == ControlKind::PictureBox) {
        field(out, "back", colour(static_cast<const PictureBox&>(control).canvas().BackColor()));
    }
    stateFields(out, control.state());
    out += '}';
    return out;
}

std::string formJson(const Form1& form)
{
    std::string out = "{";
    field(out, "caption", form.Caption());
    field(out, "width", Form1::kClientArea.width);
    field(out, "height", Form1::kClientArea.height);
    field(out, "back", colour(form.BackColor()));
    field(out, "font", cssFont(form.font()));
    out += ",\"faces\":[";
    for (const std::string& face : formFaces()) {
        appendString(out, face);
        out += ',';
    }
    out.pop_back();
    out += "],\"controls\":[";
    for (const Control* control : form.controls()) {
        out += controlJson(*control);
        out += ',';
    }
    if (out.back() == ',')
        out.pop_back();
    out += "],\"tabOrder\":[";
    for (const Control* control : form.tabOrder()) {
        appendString(out, control->layoutId());
        out += ',';
    }
    if (out.back() == ',')
        out.pop_back();
    out += "]}";
    return out;
}

std::string updateJson(const Update& update)
{
    std::string out = "{\"controls\":[";
    for (const Update::ControlChange& changed : update.controls) {
        out += '[' + std::to_string(changed.id.index) + ",{";
        stateFields(out, changed.state);
        out += "}],";
    }
    if (out.back() == ',')
        out.pop_back();
    out += "],\"boxes\":[";
    for (const Update::BoxChange& changed : update.boxes) {
        const PixelRect& r = changed.area;
        out += '[' + std::to_string(changed.box.index) + ',' + std::to_string(r.left) + ',' +
               std::to_string(r.top) + ',' + std::to_string(r.right) + ',' +
               std::to_string(r.bottom) + "],";
    }
    if (out.back() == ',')
        out.pop_back();
    out += ']';
    key(out, "caption");
    if (update.caption)
        appendString(out, *update.caption);
    else
        out += "null";
    flagField(out, "unload", update.unload);
    field(out, "announcement", update.announcement);
    flagField(out, "restart", update.restart);
    out += '}';
    return out;
}
