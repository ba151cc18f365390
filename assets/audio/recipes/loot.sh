# Things picked up and things earned.

# Coins come in showers: quiet, brief, and on notes that agree however they overlap.
effect get_coin shower
tone 0 -2 0.07 sine G5
tone 0.045 0 0.18 sine G6
tone 0.045 -12 0.12 sine D7

effect coin_to_coin_pos shower
tone 0 0 0.1 sine C7
tone 0 -7 0.07 sine C6

effect get soft
phrase 0 0 marimba 220 "g c'2"

# Three gulps.
effect get_blood
tone 0 -2 0.09 sine 280/520
tone 0.1 -1 0.09 sine 330/620
tone 0.2 0 0.13 sine 390/820

# A blade drawn from its sheath.
effect get_arms
tone 0 -3 0.06 triangle 300:200
whoosh 0 -4 0.17 white bandpass 3400 3q
tone 0.12 0 0.32 sine 1319
tone 0.12 -6 0.28 sine 1990
tone 0.12 -13 0.2 sine 3570

effect get_relics
phrase 0 -2 harp 200 "D A d ^f a4"
phrase 0.3 0 celesta 200 "a d' [^f'a']6"
phrase 0.2 -8 choir 200 "[D^FA]9"

effect skill_level_up
phrase 0 0 celesta 210 "c f a c' [af']4"
phrase 0.28 -4 trumpet 210 "[Acf]4"

effect unlock
noise 0 -4 0.03 white bandpass 2000 2q
tone 0.08 -3 0.05 square 420:300 lowpass 2000
phrase 0.17 0 brass 170 "G G [EGc]5"
phrase 0.35 -4 glockenspiel 170 "c e g c'3"
