// GTK: the label's accessible object is a status bar whose attributes say it is a polite live
// region, as web engines mark aria-live text for AT-SPI; its text changes reach AT-SPI as the
// label's own name and text events, which a screen reader then speaks without the focus there.
#include "dialog/StatusLine.h"

#include <wx/stattext.h>

#include <gtk/gtk.h>

namespace tavlo {
namespace {

GQuark LiveMark() { return g_quark_from_static_string("tavlo-live-region"); }

AtkAttributeSet* (*labelAttributes)(AtkObject*) = nullptr;

AtkAttributeSet* Attribute(AtkAttributeSet* set, const char* name, const char* value) {
    auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup(name);
    attribute->value = g_strdup(value);
    return g_slist_prepend(set, attribute);
}

// Every label shares its class's attributes: only a marked one adds the live region's.
AtkAttributeSet* AttributesWithLiveRegion(AtkObject* object) {
    AtkAttributeSet* set = labelAttributes ? labelAttributes(object) : nullptr;
    if (!g_object_get_qdata(G_OBJECT(object), LiveMark())) return set;
    set = Attribute(set, "live", "polite");
    set = Attribute(set, "container-live", "polite");
    set = Attribute(set, "atomic", "true");
    return Attribute(set, "container-atomic", "true");
}

AtkObject* AccessibleOf(wxStaticText* line) { return gtk_widget_get_accessible(line->GetHandle()); }

}  // namespace

void MakeStatusLine(wxStaticText* line) {
    AtkObject* object = AccessibleOf(line);
    auto* objectClass = ATK_OBJECT_GET_CLASS(object);
    if (objectClass->get_attributes != AttributesWithLiveRegion) {
        labelAttributes = objectClass->get_attributes;
        objectClass->get_attributes = AttributesWithLiveRegion;
    }
    g_object_set_qdata(G_OBJECT(object), LiveMark(), GINT_TO_POINTER(1));
    atk_object_set_role(object, ATK_ROLE_STATUSBAR);
}

// GTK's label tells AT-SPI of each new text itself (text-changed, accessible-name).
void StatusChanged(wxStaticText*) {}

}  // namespace tavlo
