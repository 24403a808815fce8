#!/bin/sh
# Runs one of the host's QR readers for a test program under Wine, which cannot read the output of a
# Unix program it starts: the bytes go to OUT, the reader's status to OUT.rc.
# Usage: host-decode.sh zxing|zbar IMAGE OUT   (Unix paths)
reader=$1 image=$2 out=$3
# Wine hands over the Windows PATH; the readers are the host's.
PATH=/usr/local/bin:/usr/bin:/bin
export PATH
case $reader in
  # ZXingReader 1.4 does not try inverted codes, like the zxing-cpp the Linux tests link.
  zxing) ZXingReader -format QRCode -bytes "$image" >"$out" 2>/dev/null ;;
  zbar) zbarimg --quiet --raw -Sdisable -Sqrcode.enable -Sbinary "$image" >"$out" 2>/dev/null ;;
  *) false ;;
esac
echo $? >"$out.rc.part" && mv "$out.rc.part" "$out.rc"
