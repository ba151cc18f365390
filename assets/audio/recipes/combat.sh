# Blows, wounds and deaths. They sound on almost every turn, so they are short and have no sharp top.

effect hit
tone 0 0 0.14 sine 320/110
noise 0 -5 0.07 pink bandpass 1200 1q

effect hit_without_arms
tone 0 0 0.16 sine 260/80 overdrive 10
noise 0 -2 0.08 pink bandpass 700 0.8q

# A swish, then steel ringing on partials that make no chord.
effect hit_sword_spear
whoosh 0 -4 0.09 white bandpass 2600 1.2q lowpass 6000
tone 0.05 -2 0.11 sine 300/120
tone 0.05 -8 0.24 sine 1870
tone 0.05 -11 0.18 sine 2790
tone 0.05 -16 0.12 sine 4310

effect hammer
tone 0 0 0.32 sine 190/50 overdrive 14
noise 0 -2 0.2 pink lowpass 1300
tone 0 -10 0.22 triangle 523
tone 0 -14 0.16 sine 811

effect bow
tone 0 -2 0.16 pluck G3 lowpass 2500
whoosh 0.02 -9 0.11 white bandpass 3000 2q
tone 0.11 0 0.08 triangle 480:170

effect enemy_bow
tone 0 0 0.2 pluck D3 lowpass 2000
whoosh 0.03 -7 0.18 white bandpass 2000 2q

effect be_hit_with_bow
whoosh 0 -9 0.07 white bandpass 2800 2q
tone 0.05 0 0.09 triangle 420:140
tone 0.07 -7 0.25 triangle 233 tremolo 32 90

effect wand
tone 0 0 0.2 sine 1700/420 tremolo 38 60
tone 0.05 -10 0.2 sine E6
tone 0.1 -13 0.22 sine B6

effect hero_be_hit
tone 0 0 0.18 sine 210/70 overdrive 12
tone 0.01 -3 0.22 square 370:185 lowpass 1300
noise 0 -6 0.09 pink bandpass 900 1q

effect arms_broken
noise 0 0 0.06 white bandpass 2400 0.8q
tone 0 -4 0.16 triangle 1480:1320
tone 0.09 -7 0.13 sine 2210
tone 0.17 -9 0.13 sine 1660
tone 0.27 -12 0.18 sine 1170

effect appear soft
tone 0 0 0.12 sine 210/520
whoosh 0 -11 0.14 pink bandpass 900 1q

effect enemy_die
tone 0 0 0.26 triangle 660:130 tremolo 26 50
whoosh 0.04 -6 0.28 pink bandpass 800 0.8q

effect hero_die
phrase 0 0 oboe 132 'e2 _e2 d2 _d6'
phrase 0 -4 strings 132 '[A,C]4 [_B,F]2 [A,E]6'
phrase 0.68 -3 timpani 132 'A,,6'

effect skill
whoosh 0 -5 0.3 pink bandpass 1800 0.8q
swell 0 -5 0.28 sawtooth 196:784 lowpass 1800
phrase 0.18 0 celesta 200 "[gd'g']4"
