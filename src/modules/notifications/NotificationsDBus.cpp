/*
 * Hands out, under an unmangled C name, a new notifier over the session bus on each call.
 */
#include "modules/notifications/NotificationsDBus.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT NotificationsBureau* tkvl_notifications()
{
    return new NotificationsDBus;
}
static_assert(std::is_same_v<decltype(&tkvl_notifications), NotificationsBureau::Creation>,
              "the module exports the function its interface declares");
