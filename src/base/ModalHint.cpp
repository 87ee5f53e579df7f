#include "base/ModalHint.h"

#include <QEvent>
#include <QTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

constexpr uint32_t kUnsetModal = 2;

// A gtk_surface1 marked modal, for the surface the window has while it is
// shown; Qt makes a new surface each time a hidden window is shown again.
class Mark {
public:
    explicit Mark(QWindow* window)
    {
        const Shell& gtk = shell();
        if (!gtk.shell)
            return;
        auto* surface = static_cast<wl_surface*>(native()->nativeResourceForWindow("surface", window));
        if (!surface)
            return;
        // Replies that came in for earlier marks are read and dropped.
        wl_display_dispatch_queue_pending(gtk.display, gtk.queue);
        m_version = wl_proxy_get_version(gtk.shell);
        m_proxy = wl_proxy_marshal_flags(gtk.shell, kGetGtkSurface, &kGtkSurface, m_version, 0, nullptr, surface);
        if (!m_proxy)
            return;
        wl_proxy_add_listener(m_proxy, reinterpret_cast<void (**)(void)>(const_cast<Configure*>(kSurfaceListener)),
                              nullptr);
        wl_proxy_marshal_flags(m_proxy, kSetModal, nullptr, m_version, 0);
        wl_display_flush(gtk.display);
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
    ~Mark()
    {
        if (!m_proxy)
            return;
        if (m_version >= kReleaseSince) {
            wl_proxy_marshal_flags(m_proxy, kRelease, nullptr, m_version, WL_MARSHAL_FLAG_DESTROY);
            wl_display_flush(shell().display);
        } else {
            wl_proxy_destroy(m_proxy);
        }
    }

    // The window stays where it was put, as a window of its own.
    void clear()
    {
        if (!m_proxy || m_cleared)
            return;
        m_cleared = true;
        wl_proxy_marshal_flags(m_proxy, kUnsetModal, nullptr, m_version, 0);
        wl_display_flush(shell().display);
    }

    // Without release, a surface can take a gtk_surface1 only once.
    bool mayMarkAgain() const { return !m_proxy || m_version >= kReleaseSince; }

private:
    wl_proxy* m_proxy = nullptr;
    uint32_t m_version = 0;
    bool m_cleared = false;
};

// How long a window that is modal only to be placed keeps its mark when it is
// not given the keyboard: mutter places a window as it first draws it.
constexpr int kPlacingMs = 1000;

// Marks its window each time it is exposed after being shown: after Qt has
// made the window's xdg toplevel, and before its first picture, at which
// mutter places the window. A window that is modal only to be placed drops the
// mark once mutter has shown it (it then gives it the keyboard).
class MapWatch : public QObject {
public:
    MapWatch(QWindow* window, bool onlyToPlace) : QObject(window), m_window(window), m_onlyToPlace(onlyToPlace)
    {
        window->installEventFilter(this);
        if (onlyToPlace) {
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
                if (focused == m_window)
                    clear();
            });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Expose && m_window->isExposed() && m_armed) {
            m_armed = false;
            ++m_maps;
            m_mark = std::make_unique<Mark>(m_window);
            if (m_onlyToPlace) {
                // Not isActive(): that is true of a window whose owner has the keyboard.
                if (QGuiApplication::focusWindow() == m_window)
                    clear();
                else
                    QTimer::singleShot(kPlacingMs, this, [this, map = m_maps] {
                        // The mark of this map, not of a later one.
                        if (m_maps == map)
                            clear();
                    });
            }
        } else if (event->type() == QEvent::Hide) {
            m_armed = !m_mark || m_mark->mayMarkAgain();
            if (m_armed)
                m_mark.reset();
        }
        return false;
    }

private:
    void clear()
    {
        if (m_onlyToPlace && m_mark)
            m_mark->clear();
    }

    QWindow* m_window;
    bool m_onlyToPlace;
    bool m_armed = true;
    int m_maps = 0;
    std::unique_ptr<Mark> m_mark;
};

void watch(QWidget* window, bool onlyToPlace)
{
    if (!window || !native())
        return;
    window->winId();
    if (QWindow* handle = window->windowHandle())
        new MapWatch(handle, onlyToPlace);
}

} // namespace

void markModal(QWidget* dialog)
{
    watch(dialog, false);
}

void placeOnOwner(QWidget* window)
{
    watch(window, true);
}

} // namespace ModalHint
