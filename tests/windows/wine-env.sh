# Sourced by the Windows test scripts: a private Xvfb and a private Wine prefix under WORK.
#   . tests/windows/wine-env.sh WORK    then wine_env_start; ...; wine_env_stop
# The prefix has its own HOME (nothing of the user's is read or written), winemenubuilder off (no
# menu entries or file associations on the host), Wine's user folders as real folders instead of links
# into $HOME, a virtual desktop (keyboard focus is reliable there, without a window manager), and
# font links that give the dialog's faces Chinese glyphs (fonts-wqy-microhei), bold and regular, in
# every session the tests use.
wine_work=$(realpath -m "$1")
export HOME=$wine_work/home
export WINEPREFIX=$HOME/.wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# The session's locale: C.UTF-8 for the tests, TAVLO_WINE_LOCALE=zh_CN.UTF-8 for a Simplified Chinese
# session (code page 936) as the program's users run it. In that session Wine 8 fails to create files
# with Chinese names (CreateFileW: ERROR_FILE_NOT_FOUND), which the Save tests need, so the tests run
# in C.UTF-8 and the README's screenshot in zh_CN; the font links below serve both. The locale is
# compiled into the work folder (LOCPATH).
# Windows' UI language, which Tavlo's texts follow, Wine takes from LC_MESSAGES apart from the code
# page: TAVLO_WINE_UI_LOCALE (zh_CN.UTF-8, the code's own texts, unless a test asks for en_US.UTF-8
# or zh_TW.UTF-8) in a C.UTF-8 session keeps the code page the Save tests need.
export LOCPATH=$wine_work/locale
wine_locale=${TAVLO_WINE_LOCALE:-C.UTF-8}
wine_ui_locale=${TAVLO_WINE_UI_LOCALE:-zh_CN.UTF-8}
# localedef exits 1 for mere warnings, so the compiled locale itself is checked. Its stdin must be
# open: it reads the gzipped charmap through gzip, which fails on a closed one (as CI gives), and a
# missing locale turns Wine's UI language into English without a word.
mkdir -p "$LOCPATH"
for l in "$wine_locale" "$wine_ui_locale" zh_CN.UTF-8 en_US.UTF-8 zh_TW.UTF-8; do
  if [ "$l" != C.UTF-8 ] && [ ! -f "$LOCPATH/$l/LC_MESSAGES/SYS_LC_MESSAGES" ]; then
    rm -rf "${LOCPATH:?}/$l"
    localedef -i "${l%%.*}" -f UTF-8 "$LOCPATH/$l" </dev/null >"$wine_work/localedef.log" 2>&1 || true
    if [ ! -f "$LOCPATH/$l/LC_MESSAGES/SYS_LC_MESSAGES" ]; then
      echo "wine-env.sh: could not compile the locale $l:" >&2
      sed 's/^/  | /' "$wine_work/localedef.log" >&2
      return 1 2>/dev/null || exit 1
    fi
  fi
done
unset LC_ALL LANGUAGE
{ export LANG=$wine_locale LC_CTYPE=$wine_locale LC_MESSAGES=$wine_ui_locale; } 2>/dev/null
unset XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
wine_env_here=$(dirname "${BASH_SOURCE[0]}")

# What Xvfb and Wine print while the session is set up goes to this log, not to the caller's pipes;
# a step that fails names itself and shows the log's last lines, so that a run that stops here says why.
wine_log=$wine_work/wine-env.log

# wine_step WHAT COMMAND...: runs COMMAND with its output in the log; returns its status, and on a
# failure tells which step it was.
wine_step() {
  local what=$1; shift
  "$@" </dev/null >>"$wine_log" 2>&1 && return 0
  local status=$?
  echo "wine-env.sh: $what failed (exit $status): $*" >&2
  tail -n 25 "$wine_log" | sed 's/^/  | /' >&2
  return $status
}

wine_env_start() {
  mkdir -p "$HOME"
  : >"$wine_log"
  # Xvfb picks a free display and tells it through a fifo; nothing of the user's display is used.
  local fifo=$wine_work/display
  rm -f "$fifo"; mkfifo "$fifo"
  Xvfb -displayfd 5 -screen 0 "1280x1024x${TAVLO_XVFB_DEPTH:-24}" -nolisten tcp -noreset 5>"$fifo" \
    </dev/null >>"$wine_log" 2>&1 &
  wine_xvfb_pid=$!
  local n=
  read -r n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "wine-env.sh: Xvfb told no display" >&2
    tail -n 25 "$wine_log" | sed 's/^/  | /' >&2
    return 1
  fi
  export DISPLAY=:$n
  # The stamp names the settings it was made with: a prefix made by an older wine-env.sh is set up
  # again, so that a changed setting reaches every work folder, not only new ones.
  local stamp
  stamp=$(sha256sum <"$wine_env_here/wine-env.sh" | cut -c1-16)
  if [ "$(cat "$WINEPREFIX/.tavlo-ready" 2>/dev/null)" != "$stamp" ]; then
    wine_step "creating the Wine prefix" wineboot -i || return
    wine_step "waiting for wineboot" wineserver -w || return
    # User folders: real folders inside the prefix, not links into $HOME.
    local user_dir
    for user_dir in "$WINEPREFIX"/drive_c/users/*/*; do
      if [ -L "$user_dir" ]; then rm -f "$user_dir"; mkdir -p "$user_dir"; fi
    done
    wine_settings || return
    wine_step "waiting for the settings" wineserver -w || return
    echo "$stamp" >"$WINEPREFIX/.tavlo-ready"
  fi
  # Started here with its output kept from CTest's pipes, so that Wine's helpers never hold them open.
  wine_step "starting wineserver" wineserver -p 300 || return
  wine_step "starting Wine" wine cmd /c exit
}

# Wine's reg now and then fails once on a value that the next call writes (seen in a CI run reading
# one back, tests/windows/check-installer.sh): each value is asked a second time before giving up.
wine_reg() {
  wine reg "$@" /f </dev/null >>"$wine_log" 2>&1 && return 0
  echo "wine reg $* failed once; asking again" >>"$wine_log"
  sleep 1
  wine_step "setting a registry value" wine reg "$@" /f
}

# Wine looks a font's links up by the full name of the face it chose (the names Windows keys its own
# SystemLink entries by, "Segoe UI Bold" beside "Segoe UI"), not by the family asked for. Measured
# with GetTextFace and GetOutlineTextMetrics after CreateFont under Wine 8 with the packages
# scripts/install-deps.sh --windows installs: the bold labels (9 pt, swiss family, no face name:
# wxMSW leaves it empty) come out as the face "DejaVu Sans Bold" (Wine's fallback for an empty swiss
# face; Arial and Liberation Sans are not installed), the regular ones as "DejaVu Sans"; the GUI font
# (MS Shell Dlg -> Tahoma) and the About page's "Arial" find WenQuanYi Micro Hei through the links of
# their names. Linking only "DejaVu Sans" left every bold label as empty boxes in C.UTF-8; in a code
# page 936 session Wine adds the links of "Microsoft Sans Serif" to every font, which hid that.
# LabelGlyphsOnScreen fails when a Chinese text is drawn as boxes, and prints the face it came out as.
wine_linked_faces=("DejaVu Sans" "DejaVu Sans Bold" "Tahoma" "Arial" "MS Sans Serif" "Microsoft Sans Serif"
                   "Segoe UI")
wine_cjk_font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
wine_settings() {
  local face
  wine_step "linking the Chinese font" ln -sf "$wine_cjk_font" "$WINEPREFIX/drive_c/windows/Fonts/wqy-microhei.ttc" ||
    return
  for face in "${wine_linked_faces[@]}"; do
    wine_reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' || return
  done
  # One virtual desktop: windows get focus and stacking from Wine itself, with no window manager.
  wine_reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default || return
  wine_reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1000
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${wine_xvfb_pid:-}" ] && kill "$wine_xvfb_pid" 2>/dev/null || true
  wait "${wine_xvfb_pid:-}" 2>/dev/null || true
}
