# Sound servers of the benchmark's own, as a family's desktop runs them, each
# with one sink that plays into nothing at 48 kHz. Sourced by bench/run.
#
#   start_sound_server pulseaudio|pipewire DIR
#       starts the server in DIR (its runtime and settings folders live there)
#       and sets server_env (what a client needs to reach it), server_pids
#       (the processes whose processor time is the server's) and server_sink
#       (the sink's name; its monitor is "$server_sink.monitor").
#   stop_sound_server
#       ends the processes started by start_sound_server.

server_env=()
server_pids=()
server_sink=bench
server_started=()

# wait_for_server: until pactl reaches the server (5 s at most).
wait_for_server() {
    local _
    for _ in $(seq 100); do
        env "${server_env[@]}" pactl info >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "bench/run: the sound server did not answer" >&2
    return 1
}

# PulseAudio with a null sink, speaking only on a socket in DIR. Its other
# settings are Debian's, resampler included.
start_pulseaudio() {
    local dir=$1
    mkdir -p "$dir/runtime" "$dir/config"
    chmod 700 "$dir/runtime"
    cat >"$dir/default.pa" <<EOF
load-module module-null-sink sink_name=$server_sink rate=48000
set-default-sink $server_sink
load-module module-native-protocol-unix socket=$dir/runtime/native auth-anonymous=1
EOF
    # As root it warns that it is meant for a user, and runs all the same.
    (export HOME=$dir XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config
     exec pulseaudio -n -F "$dir/default.pa" --daemonize=no --exit-idle-time=-1 \
         --use-pid-file=no --log-target=stderr) >"$dir/pulseaudio.log" 2>&1 &
    server_started=($!)
    server_pids=($!)
    server_env=(PULSE_SERVER="unix:$dir/runtime/native")
    wait_for_server
}

# PipeWire with WirePlumber and pipewire-pulse, as GNOME starts them on
# Debian 12, with a sink of its own that keeps time by itself. A session bus
# of its own lets WirePlumber and pipewire-pulse find what they look for.
start_pipewire() {
    local dir=$1 bus pid
    mkdir -p "$dir/runtime" "$dir/config/pipewire/pipewire.conf.d"
    chmod 700 "$dir/runtime"
    cat >"$dir/config/pipewire/pipewire.conf.d/bench-sink.conf" <<EOF
context.objects = [
    { factory = adapter
        args = {
            factory.name     = support.null-audio-sink
            node.name        = "$server_sink"
            node.description = "Benchmark sink"
            media.class      = "Audio/Sink"
            audio.position   = "FL,FR"
            audio.rate       = 48000
            node.driver      = true
            priority.driver  = 1000
            priority.session = 1000
        }
    }
]
EOF
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$dir/bus" 2>/dev/null
    bus=$(sed -n 1p "$dir/bus")
    server_started=("$(sed -n 2p "$dir/bus")")
    server_pids=()
    local program
    for program in pipewire wireplumber pipewire-pulse; do
        (export HOME=$dir XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config DBUS_SESSION_BUS_ADDRESS=$bus
         exec "$program") >"$dir/$program.log" 2>&1 &
        pid=$!
        server_started+=("$pid")
        server_pids+=("$pid")
        # WirePlumber and pipewire-pulse connect to PipeWire's socket.
        [ "$program" != pipewire ] || { for _ in $(seq 100); do [ -S "$dir/runtime/pipewire-0" ] && break; sleep 0.05; done; }
    done
    # The game finds both PipeWire's socket and pipewire-pulse's in its runtime folder.
    server_env=(XDG_RUNTIME_DIR="$dir/runtime" PULSE_SERVER="unix:$dir/runtime/pulse/native")
    wait_for_server
}

start_sound_server() {
    case $1 in
        pulseaudio) start_pulseaudio "$2" ;;
        pipewire) start_pipewire "$2" ;;
    esac
}

stop_sound_server() {
    local pid
    for pid in "${server_started[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${server_started[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    server_started=()
    server_pids=()
    server_env=()
}
