#!/usr/bin/env bash
# Every sound of the bank is rendered, audible, distinct, below -1 dBTP, levelled, and loops without a seam.
# $1: the build folder.
set -euo pipefail
build=$1
[[ -x $build/tools/qm-synth ]] && export QM_SYNTH=$build/tools/qm-synth
exec tools/sound/check "$build/assets/sounds"
