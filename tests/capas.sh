#!/usr/bin/env bash
# The layers of ARCHITECTURE.md ("Programs and folders"), checked on the sources' includes.
# The shell, the module folders and the maze are one library with the source root on the
# include path, so an include against the layers would compile and link: this names the
# file and line of each one and fails when there is one.
#
#   tests/capas.sh [ROOT]     (ROOT: the source tree, this script's by default)
#
# An include is taken as the compiler takes it: a quoted one beside the including file when
# it is there (or written with ./ or ../), else from the root; an angled one from the root.
# Includes of anything outside the folders below (Qt, the system) are not looked at.
set -euo pipefail
raiz=${1:-$(dirname "$0")/..}
cd "$raiz"

modulos="degrees vocational questionnaires"
# The folders each folder's files may include from.
declare -A puede=(
  [platform]="platform"
  [platform/sonido]="platform/sonido platform"
  [data]="data platform"
  [degrees]="degrees data platform"
  [vocational]="vocational data platform"
  [questionnaires]="questionnaires data platform"
  [vcl_edition]="vcl_edition $modulos data platform"
  [shell]="shell vcl_edition $modulos data platform platform/sonido"
  [setup]="setup platform"
  [tools]="tools"
)
# Single headers a folder (or one file) may include besides: the header-only bounds, the
# picture collections' format, and the one written exception, the catalogue having the
# degrees window build a degree's requirements page.
declare -A tambien=(
  [setup]="data/limites.h"
  [tools]="data/limites.h platform/coleccion.h"
  [vocational/catU.cpp]="degrees/grados.h"
)

# The folder of a path as the rules above name it; empty outside them.
carpeta_de() {
  case $1 in
    platform/sonido/*) carpeta=platform/sonido ;;
    tools/*) carpeta=tools ;;
    */*) carpeta=${1%%/*}; [ -n "${puede[$carpeta]+x}" ] || carpeta= ;;
    *) carpeta= ;;
  esac
}

# Folds ./ and ../ out of a relative path.
normalizar() {
  local -a partes=() salida=()
  local p
  IFS=/ read -r -a partes <<< "$1"
  for p in "${partes[@]}"; do
    case $p in
      '' | .) ;;
      ..) [ ${#salida[@]} -gt 0 ] && unset 'salida[-1]' ;;
      *) salida+=("$p") ;;
    esac
  done
  local IFS=/
  normal="${salida[*]}"
}

fallos=0
carpetas=("${!puede[@]}")
while IFS= read -r linea; do
  fichero=${linea%%:*}
  resto=${linea#*:}
  numero=${resto%%:*}
  texto=${resto#*:}
  [[ $texto =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
  incluido=${BASH_REMATCH[2]}
  if [ "${BASH_REMATCH[1]}" = '"' ]; then
    junto=${fichero%/*}/$incluido
    case $incluido in
      ./* | ../*) normalizar "$junto"; incluido=$normal ;;
      *) if [ -e "$junto" ]; then normalizar "$junto"; incluido=$normal; fi ;;
    esac
  fi
  carpeta_de "$incluido"
  destino=$carpeta
  [ -n "$destino" ] || continue
  carpeta_de "$fichero"
  origen=$carpeta
  [[ " ${puede[$origen]} " == *" $destino "* ]] && continue
  [[ " ${tambien[$origen]:-} ${tambien[$fichero]:-} " == *" $incluido "* ]] && continue
  permitidos=$(printf '%s/ ' ${puede[$origen]})${tambien[$origen]:-}
  echo "$fichero:$numero: includes $incluido; $origen/ includes only ${permitidos% }"
  fallos=$((fallos + 1))
done < <(for c in "${carpetas[@]}"; do [ -d "$c" ] && echo "$c"; done | grep -v / |
  xargs grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' | sort -t: -k1,1 -k2,2n)

if [ "$fallos" -gt 0 ]; then
  echo "$fallos include(s) against the layers (ARCHITECTURE.md, \"Programs and folders\")"
  exit 1
fi
