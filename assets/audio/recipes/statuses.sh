# What lingers on a creature: healing, poison, frost, fire and the enemies' tricks.

effect add_hp
phrase 0 0 vibraphone 230 "c e g c'2"
swell 0 -14 0.3 sine C5/C6

effect poison
tone 0 0 0.1 sine 240/520
tone 0.08 -3 0.09 sine 330/700
tone 0.17 -1 0.1 sine 200/450
tone 0.27 -5 0.12 sine 280/600
whoosh 0 -17 0.4 white bandpass 3200 1.5q

effect frozen
phrase 0 0 glockenspiel 300 "b ^f d B2"
whoosh 0 -9 0.4 white bandpass 5000 2q tremolo 45 70

effect ice_broken
noise 0 0 0.07 white bandpass 3000 0.9q
tone 0.01 -6 0.14 sine 2637
tone 0.06 -8 0.12 sine 3520
tone 0.11 -7 0.14 sine 2093
tone 0.18 -12 0.16 sine 3136
noise 0.05 -11 0.25 white bandpass 4800 2q tremolo 34 100

effect fire
whoosh 0 0 0.34 pink lowpass 1300 tremolo 21 45
noise 0.06 -6 0.015 white bandpass 2600 1q
noise 0.17 -4 0.015 white bandpass 3300 1q
noise 0.24 -8 0.015 white bandpass 2100 1q

effect weak
tone 0 0 0.6 triangle 587:220 tremolo 11 65
tone 0 -5 0.6 triangle 554:208 tremolo 11 65

effect steal
whoosh 0 -7 0.12 white bandpass 2000 1.5q
phrase 0.04 0 pizzicato 220 "g ^d =d"
tone 0.05 -10 0.1 sine E6
tone 0.12 -12 0.14 sine B5
