#include "base/ModalHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace ModalHint {

namespace {

// GTK's gtk_shell1 and gtk_surface1 up to version 4, where a gtk_surface1
// can be released: the requests and events those versions have.
extern const wl_interface kGtkSurface;

const wl_interface* kGetSurfaceTypes[] = {&kGtkSurface, &wl_surface_interface};
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* kBellTypes[] = {&kGtkSurface};

const wl_message kShellRequests[] = {
    {"get_gtk_surface", "no", kGetSurfaceTypes},
    {"set_startup_id", "?s", kNoTypes},
    {"system_bell", "?o", kBellTypes},
    {"notify_launch", "3s", kNoTypes},
};
const wl_message kShellEvents[] = {{"capabilities", "u", kNoTypes}};
const wl_interface kGtkShell = {"gtk_shell1", 4, 4, kShellRequests, 1, kShellEvents};

const wl_message kSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", kNoTypes},
    {"set_modal", "", kNoTypes},
    {"unset_modal", "", kNoTypes},
    {"present", "u", kNoTypes},
    {"request_focus", "3?s", kNoTypes},
    {"release", "4", kNoTypes},
};
const wl_message kSurfaceEvents[] = {{"configure", "a", kNoTypes}, {"configure_edges", "2a", kNoTypes}};
const wl_interface kGtkSurface = {"gtk_surface1", 4, 6, kSurfaceRequests, 2, kSurfaceEvents};

constexpr uint32_t kGetGtkSurface = 0;
constexpr uint32_t kSetModal = 1;
constexpr uint32_t kRelease = 5;
constexpr uint32_t kReleaseSince = 4;

// What we bound on Qt's own connection, on a queue of our own that Qt never
// dispatches: the replies wait there until we read them.
struct Shell {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_proxy* shell = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
{
    auto* found = static_cast<Shell*>(data);
    if (!found->shell && std::strcmp(interface, kGtkShell.name) == 0) {
        const auto bound = std::min<uint32_t>(version, kGtkShell.version);
        found->shell = static_cast<wl_proxy*>(wl_registry_bind(registry, id, &kGtkShell, bound));
    }
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {global, globalRemove};

void ignoreCapabilities(void*, wl_proxy*, uint32_t) {}
void ignoreConfigure(void*, wl_proxy*, wl_array*) {}
using Capabilities = void (*)(void*, wl_proxy*, uint32_t);
using Configure = void (*)(void*, wl_proxy*, wl_array*);
const Capabilities kShellListener[] = {ignoreCapabilities};
const Configure kSurfaceListener[] = {ignoreConfigure, ignoreConfigure};

QPlatformNativeInterface* native()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

// The compositor's gtk_shell1, bound once; nothing where there is none.
const Shell& shell()
{
    static const Shell bound = [] {
        Shell found;
        QPlatformNativeInterface* interface = native();
        if (!interface)
            return found;
        found.display = static_cast<wl_display*>(interface->nativeResourceForIntegration("wl_display"));
        if (!found.display)
            return found;
        found.queue = wl_display_create_queue(found.display);
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(found.display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), found.queue);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &kRegistryListener, &found);
        wl_display_roundtrip_queue(found.display, found.queue);
        wl_registry_destroy(registry);
        if (found.shell)
            wl_proxy_add_listener(found.shell, reinterpret_cast<void (**)(void)>(const_cast<Capabilities*>(kShellListener)),
                                  nullptr);
        return found;
    }();
    return bound;
}

void mark(QWindow* window)
{
    const Shell& gtk = shell();
    if (!gtk.shell)
        return;
    auto* surface = static_cast<wl_surface*>(native()->nativeResourceForWindow("surface", window));
    if (!surface)
        return;
    // Replies that came in for earlier marks are read and dropped.
    wl_display_dispatch_queue_pending(gtk.display, gtk.queue);
    const uint32_t version = wl_proxy_get_version(gtk.shell);
    wl_proxy* marked = wl_proxy_marshal_flags(gtk.shell, kGetGtkSurface, &kGtkSurface, version, 0, nullptr, surface);
    if (!marked)
        return;
    wl_proxy_add_listener(marked, reinterpret_cast<void (**)(void)>(const_cast<Configure*>(kSurfaceListener)), nullptr);
    wl_proxy_marshal_flags(marked, kSetModal, nullptr, version, 0);
    wl_display_flush(gtk.display);
    // The mark goes with the window (a dialog's lives as long as the dialog).
    QObject::connect(window, &QObject::destroyed, [marked, version] {
        if (version >= kReleaseSince)
            wl_proxy_marshal_flags(marked, kRelease, nullptr, version, WL_MARSHAL_FLAG_DESTROY);
        else
            wl_proxy_destroy(marked);
    });
}

// Marks its window as the window is first exposed: after Qt has made the
// window's xdg toplevel, and before the first picture, at which mutter places
// the window. A surface takes one mark only.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(QWindow* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            mark(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWindow* m_window;
};

} // namespace

void markModal(QWidget* dialog)
{
    if (!dialog || !native())
        return;
    dialog->winId();
    if (QWindow* window = dialog->windowHandle())
        new FirstExpose(window);
}

} // namespace ModalHint
