# Sourced by the start-up scripts of bench/ with $work set to an empty
# folder of their own: a device that has been set up (the language chosen,
# the consent given), so that the app opens on the menu, its settings and
# data in $work, and an empty script that ends a run after its first frame.
# The start measured and the start the link's order is made from are the
# same start.
mkdir -p "$work/config/Proporzioni"
chmod 700 "$work"
printf '[General]\nlingua=Italiano\nconsenso=Nega\n' >"$work/config/Proporzioni/proporzioni.ini"
: >"$work/empty.txt"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
export QT_LOGGING_RULES="proporzioni.*.info=false"
unset QT_QUICK_BACKEND QSG_RENDER_LOOP
