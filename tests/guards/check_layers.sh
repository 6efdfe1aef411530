#!/usr/bin/env bash
# The engine knows nothing of the game, and only its SDL backend sees SDL; the game sees
# neither SDL nor the hosts.
set -u
root="$1"
status=0
if grep -rnE '#include\s*[<"](Common|GameLayers|GameItems|GameDialog|PlatformBridges|host)/' "$root/engine"; then
  echo "engine/ includes game or host code"; status=1
fi
if grep -rnlE '#include\s*[<"]SDL' "$root/engine" | grep -v '/backend/sdl/'; then
  echo "SDL outside the engine's SDL backend"; status=1
fi
if grep -rnE '#include\s*[<"](SDL|engine/backend/)' "$root/Classes"; then
  echo "the game includes SDL or the backend"; status=1
fi
exit $status
