# Buttons and windows: small, wooden, and under everything else.

effect choose_normal soft
tone 0 0 0.09 sine 620/780
tone 0 -12 0.03 triangle 1560

effect change_tab soft
noise 0 -6 0.04 pink bandpass 2000 1q
tone 0.01 0 0.07 triangle 520:440

effect choose_level
phrase 0 0 marimba 200 "G [dg]3"
tone 0 -7 0.08 sine 240/140

effect windows_appear soft
tone 0 -2 0.12 sine E5
tone 0.07 0 0.2 sine A5
whoosh 0 -15 0.12 pink bandpass 1500 1q

effect music_on soft
phrase 0 0 harp 200 "c e g3"
