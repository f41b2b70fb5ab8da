/*
 * Hooks the click that removes the badge, once, at creation.
 */
#include "game/progression/badges/NotificationButton.h"

#include "engine/ui/widgets/Button.h"

REGISTER(NotificationButton)

void NotificationButton::OnCreate() { button->onClick.Add(this, &NotificationButton::ClearNotification); }
