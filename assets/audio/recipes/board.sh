# The cards that are neither creature nor loot: hazards, stairs and buildings.

effect boom loud
noise 0 0 0.9 brown lowpass 900 overdrive 12
noise 0 -4 0.35 pink lowpass 3200
tone 0 -3 0.55 sine 140/35 overdrive 8

effect stone
tone 0 0 0.14 triangle 340:170
noise 0 -3 0.14 pink bandpass 900 1.2q
noise 0.08 -7 0.07 pink bandpass 1400 2q
noise 0.15 -10 0.09 pink bandpass 700 2q

# The latch that spike traps and flamethrowers share.
effect staband_flamethrower
tone 0 -3 0.04 square 310 lowpass 1600
noise 0.04 -2 0.13 white bandpass 3000 3q
tone 0.04 -3 0.17 triangle 1050:1400
tone 0.04 0 0.08 sine 260/130

effect flamethrower
whoosh 0 -2 0.22 pink bandpass 500 0.7q
noise 0.09 0 0.62 pink lowpass 2000 tremolo 27 40
whoosh 0.05 -15 0.5 white bandpass 3600 1q

effect next_floor
phrase 0 0 marimba 125 "c G E C"
phrase 0.48 -2 harp 125 "[CGce]4"

effect open_box
swell 0 -5 0.2 sawtooth 130:210 tremolo 42 100 bandpass 900 1.5q
tone 0.19 -2 0.08 triangle 260:150
phrase 0.22 0 celesta 240 "g b d' g'3"

effect shopand_casino
phrase 0 0 vibraphone 170 "[eg']2 [ce']4"
noise 0 -17 0.18 white bandpass 5000 3q tremolo 30 90

# A bet is won.
effect eat_chicken
phrase 0 0 xylophone 200 "c e g e g c' e' z [c'g']3"
phrase 0.6 -2 brass 200 "[CEGc]5"

effect roll
swell 0 0 0.32 sine 260/1200 tremolo 22 80
swell 0.22 -1 0.36 sine 1200/330 tremolo 22 80
whoosh 0 -9 0.58 pink bandpass 1400 1q tremolo 9 80

effect fate_appear
phrase 0 0 harp 210 "C D E ^F ^G ^A c d e ^f4"
phrase 0.1 -9 choir 210 "[E^Gc]11"

effect fate
phrase 0 0 celesta 150 "[da] [gd'a']5"
phrase 0.1 -5 harp 150 "[G,DA]5"
