"""The help text and the usage agreement in English."""

HELP = """\
TAFIX

Practise the tables from 1 to 6
and win as many points as you can!

HOW DO YOU START?

Click the "Roll" button.
The die rolls for three seconds.
The number it stops on, from 1 to 6,
picks the table of your exercise.
You work out 1 x up to 10 x that number.

Then a blue button shows up.
Click the blue button
to open the sum.

THE ANSWER

Type your answer in the box.
You can only type numbers.
Then click "Right?".
Is it right? Then the little face smiles.
Is it wrong? Next to the button
you see the right answer.

TWO LEVELS

Easy:
the sums come in order: 1 x, 2 x ... 10 x.
Each right answer is worth 1 point.

Hard:
the sums come mixed up.
Each right answer is worth 2 points.
At the end you add up all ten results.
Is that right?
Then you get 10 extra points!

THE TOP 10

Did you win lots of points?
Then your name goes into the list
of the ten best players.
You see that list when you stop.

MUSIC AND SOUND

Click the loudspeaker
to turn the music on or off.
Click the music notes
to pick another tune.
Pick a tune and click "O.K.".

SETTINGS

Click the tools: "SETTINGS".
There you turn the sound on or off
and pick the level.
Click "Close" and a new round begins.

AGAIN

Have you done all ten sums?
Then click "Again"
and play a new round.

STOPPING

Do you want to stop? Click the door: "QUIT".

FOR THE PARENTS

Tafix is made for children from 6 to 10 years old.
Let your child find out calmly on their own.
A little practice every day
works better than one very long session.
Praise your child for every right answer
and help with a mistake without hurry.

Have fun and good luck!
"""

AGREEMENT = """\
USER AGREEMENT

This agreement is made between KLEMPO, the maker of the educational program Tafix, and you as a user of that program.
By installing, copying or using Tafix, you declare that you have read the terms of this agreement and that you accept them.
If you do not accept these terms, do not use the program and delete all copies of it that you have made or received.

1. The program. Tafix is an educational program with which children of about six to ten years old practise the multiplication tables in a playful way.
In this agreement, "the program" covers the program files, the pictures, the sounds, the tunes, the texts and the explanations that come with them.
All rights to the program, copyright included, remain with KLEMPO. You only receive the right to use the program as described below.

2. Free use. KLEMPO makes the program available free of charge for personal, home and educational use.
You pay no licence fee.
You may install the program on as many computers as you like: at home, at school, in the library or in any other place where children learn.
No registration is needed and the program contains no advertising. There are no paid extras either: what you have is the complete program.
We only ask you to use the program for what it is meant for: helping children to learn the tables with pleasure and confidence.

3. Copying, spreading and changing. You may copy the program and pass it on to others, provided that you pass it on complete and unchanged.
Always include this agreement with the program, so that the next user also knows which terms apply and who made the program.
Schools, teachers, libraries and clubs may copy the program freely and hand it out to their pupils, parents and members.
You may not sell, rent out or offer for payment the program or any part of it, not even as part of a bundle.
A reasonable charge for the cost of a data carrier or of postage may be asked, as long as it is clear that the program is free.
You may not change the program, the pictures, the sounds or the texts, nor spread a changed version.
The name KLEMPO, the logo and the name Tafix remain the property of KLEMPO and may not be used in a way that suggests that KLEMPO recommends a product.

4. No warranty, no liability. The program is supplied as it is, without any express or implied warranty.
Nor is there any warranty that the program is fit for a particular purpose.
KLEMPO made and tested the program with care, but cannot guarantee that it works without faults or that it works on every computer.
You use the program entirely at your own risk. So, as always, make a backup copy of your important files regularly.
KLEMPO is not liable for damage caused by using the program or by being unable to use it.
This covers, among other things, loss of data, damage to equipment or software, loss of profit and all other direct or indirect damage.

5. Privacy. The program collects no personal data and sends nothing over the internet.
Names and scores in the list of best players stay on your computer.
You can clear the list of scores at any time by deleting the score file; at the next start the program makes an empty list.

6. Parents and teachers. The program adds to teaching and does not replace the explanation of a parent or teacher.
Practise together and help where needed.
We advise you not to let the child play too long in one go. Short moments of practice, spread over the week, give the best results.

7. Ending and final terms. This agreement applies for as long as you use the program.
If you do not keep to the terms, your right to use it ends.
In that case you must delete the program and all copies of it. Point 4 of this agreement stays in force after that too.
This agreement is governed by Dutch law. If a term is invalid, the other terms stay in force.
KLEMPO may change this agreement for new versions of the program; for the version you already have, this agreement stays valid.
This agreement is the whole arrangement between you and KLEMPO about the program and takes the place of all earlier spoken or written arrangements.

Questions, remarks and ideas are always welcome. You can reach KLEMPO through the e-mail address and the website shown in the info window of Tafix.
If you report a fault, tell us which version of Tafix you use, on what kind of computer, and what you were doing when the fault happened.
Thank you for using Tafix. We hope that the program adds to the joy of learning, at home and at school.
We wish you and your children lots of fun and success in practising the tables!"""
