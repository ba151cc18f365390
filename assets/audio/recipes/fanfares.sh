# The big moments.

# The opening of the home tune.
effect logo
phrase 0 0 celesta 130 "G c e [gc']6"
phrase 0 -3 harp 130 "C G, E [CGc]6"
phrase 0.25 -9 strings 130 "[CEG]7"

# The next two start together, so they share a key and a tempo and are each a little quieter.
effect game_win_bgm soft
phrase 0 0 trumpet 126 "G2 cd e2 c2 f2 ga g2 d2 e8"
phrase 0 -3 strings 126 "[C,G,E]8 [F,A,F]4 [G,B,D]4 [C,G,EG]8"
phrase 0 -4 timpani 126 "C,8 F,,4 G,,2 G,,G,, C,8"

effect game_win soft
phrase 0 0 glockenspiel 126 "c/e/g/c'/ e' g c'4"
noise 0 -13 1.1 white bandpass 6000 0.8q

effect transfer
swell 0 -8 1.3 sine 196/1568 tremolo 14 60
whoosh 0 -10 1.4 pink bandpass 1700 0.8q
phrase 0 0 harp 170 "C D E G A c d e g a c'4"
phrase 0.88 -3 celesta 170 "[gc'e']6"
