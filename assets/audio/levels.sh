# How loud everything is, and how that is measured. Shared by scripts/render-audio and scripts/check-audio.

readonly RATE=44100
readonly MUSIC_LEVEL=-25  # dB, averaged over the track
readonly PEAK_LIMIT=-1    # dB; no sample may be louder

# dB, over an effect's loudest tenth of a second.
declare -rA EFFECT_LEVELS=([loud]=-17 [normal]=-19 [soft]=-22 [shower]=-25)

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# statistic FILE ROW [SOX EFFECTS...]: one row of sox's statistics, over all channels.
statistic() {
    local file=$1 row=$2
    shift 2
    sox "$file" -n "$@" stats -w 0.1 2>&1 |
        awk -v row="$row" 'index($0, row) == 1 { $0 = substr($0, length(row) + 1); print ($1 == "-inf" ? -999 : $1) }'
}

peak() { statistic "$1" 'Pk lev dB'; }

# Loudness leaves out the deep bass, which ears and small speakers make little of.
music_loudness() { statistic "$1" 'RMS lev dB' highpass 120; }
effect_loudness() { statistic "$1" 'RMS Pk dB' highpass 120 pad 0.5 0.5; }
