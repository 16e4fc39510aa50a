#!/bin/sh
# Installs, enables or disables the virtual audio output: a PulseAudio (or
# PipeWire-Pulse) null sink named "qnvad", whose monitor the casting
# session can record. Run by the host with one argument.
set -u
sink=qnvad

command -v pactl >/dev/null 2>&1 || exit 1

sink_modules() {
    pactl list short modules | awk -v s="sink_name=$sink" '$2 == "module-null-sink" && index($0, s) { print $1 }'
}

case "${1:-}" in
    install)
        # The null sink ships with the sound server: nothing to install.
        exit 0 ;;
    enable)
        if pactl list short sinks | awk '{ print $2 }' | grep -qx "$sink"; then
            exit 0
        fi
        pactl load-module module-null-sink "sink_name=$sink" \
            "sink_properties=device.description=QuorvelDorud-Virtual-Audio" >/dev/null ;;
    disable)
        for module in $(sink_modules); do
            pactl unload-module "$module"
        done ;;
    *)
        echo "usage: $0 install|enable|disable" >&2
        exit 2 ;;
esac
