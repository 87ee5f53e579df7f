"""The help text and the usage agreement in French (tu-form for the child)."""

HELP = """\
TAFIX

Entraîne-toi aux tables de 1 à 6
et gagne le plus de points possible !

COMMENT COMMENCER ?

Clique sur le bouton « Lancer ».
Le dé roule pendant trois secondes.
Le nombre sur lequel il s'arrête, de 1 à 6,
choisit la table de ton exercice.
Tu calcules 1 x jusqu'à 10 x ce nombre.

Ensuite, un bouton bleu apparaît.
Clique sur le bouton bleu
pour ouvrir l'exercice.

LA RÉPONSE

Tape ta réponse dans la case.
Tu ne peux taper que des chiffres.
Clique ensuite sur « Juste ? ».
C'est juste ? Alors le visage sourit.
C'est faux ? À côté du bouton,
tu vois alors la bonne réponse.

DEUX NIVEAUX

Facile :
les calculs viennent dans l'ordre : 1 x, 2 x… 10 x.
Chaque bonne réponse vaut 1 point.

Difficile :
les calculs viennent dans le désordre.
Chaque bonne réponse vaut 2 points.
À la fin, tu additionnes les dix résultats.
C'est juste ?
Alors tu gagnes encore 10 points en plus !

LE TOP 10

Tu as gagné beaucoup de points ?
Alors ton nom entre dans la liste
des dix meilleurs joueurs.
Tu vois cette liste quand tu arrêtes.

MUSIQUE ET SONS

Clique sur le haut-parleur
pour allumer ou éteindre la musique.
Clique sur les notes de musique
pour choisir un autre air.
Choisis un air et clique sur « O.K. ».

RÉGLAGES

Clique sur les outils : « RÉGLAGES ».
Là, tu allumes ou éteins les sons
et tu choisis le niveau.
Clique sur « Fermer » et une nouvelle série commence.

ENCORE

Tu as fait les dix exercices ?
Alors clique sur « Encore »
et joue une nouvelle série.

ARRÊTER

Tu veux arrêter ? Clique sur la porte : « QUITTER ».

POUR LES PARENTS

Tafix est fait pour les enfants de 6 à 10 ans.
Laissez votre enfant découvrir seul, sans stress.
Un peu d'exercice chaque jour
vaut mieux qu'une seule fois très longtemps.
Félicitez l'enfant pour chaque bonne réponse
et aidez-le sans hâte en cas d'erreur.

Amuse-toi bien et bonne chance !
"""

AGREEMENT = """\
LICENCE D'UTILISATION

Cette licence est conclue entre KLEMPO, l'auteur du programme éducatif Tafix, et vous, en tant qu'utilisateur de ce programme.
En installant, en copiant ou en utilisant Tafix, vous déclarez avoir lu les conditions de cette licence et les accepter.
Si vous n'acceptez pas ces conditions, n'utilisez pas le programme et supprimez toutes les copies que vous en avez faites ou reçues.

1. Le programme. Tafix est un programme éducatif avec lequel les enfants d'environ six à dix ans s'exercent en jouant aux tables de multiplication.
Dans cette licence, « le programme » comprend les fichiers du programme, les images, les sons, les musiques, les textes et les explications qui l'accompagnent.
Tous les droits sur le programme, y compris le droit d'auteur, restent à KLEMPO. Vous recevez seulement le droit d'utiliser le programme comme décrit ci-dessous.

2. Utilisation gratuite. KLEMPO met le programme gratuitement à disposition pour un usage personnel, familial et éducatif.
Vous ne payez aucune redevance de licence.
Vous pouvez installer le programme sur autant d'ordinateurs que vous le souhaitez : à la maison, à l'école, à la bibliothèque ou en tout autre lieu où des enfants apprennent.
Aucune inscription n'est nécessaire et le programme ne contient aucune publicité. Il n'y a pas non plus d'extensions payantes : vous avez le programme complet.
Nous vous demandons seulement d'utiliser le programme pour ce à quoi il est destiné : aider les enfants à apprendre les tables avec plaisir et confiance.

3. Copie, diffusion et modification. Vous pouvez copier le programme et le transmettre à d'autres, à condition de le transmettre complet et sans modification.
Joignez toujours cette licence au programme, afin que l'utilisateur suivant sache aussi quelles conditions s'appliquent et qui a fait le programme.
Les écoles, les enseignants, les bibliothèques et les associations peuvent copier librement le programme et le diffuser à leurs élèves, parents et membres.
Il est interdit de vendre, de louer ou de proposer contre paiement le programme ou une partie de celui-ci, même au sein d'un ensemble.
Une indemnité raisonnable pour le coût d'un support de données ou de l'envoi peut être demandée, pourvu qu'il soit clair que le programme est gratuit.
Il est interdit de modifier le programme, les images, les sons ou les textes et de diffuser une version modifiée.
Le nom KLEMPO, le logo et le nom Tafix restent la propriété de KLEMPO et ne peuvent pas être utilisés d'une manière qui laisse croire que KLEMPO recommande un produit.

4. Aucune garantie, aucune responsabilité. Le programme est fourni tel quel, sans aucune garantie expresse ou tacite.
Il n'y a pas non plus de garantie que le programme convienne à un usage particulier.
KLEMPO a fait et testé le programme avec soin, mais ne peut pas garantir qu'il fonctionne sans erreur ni qu'il fonctionne sur chaque ordinateur.
Vous utilisez le programme entièrement à vos propres risques. Faites donc, comme toujours, régulièrement une copie de sauvegarde de vos fichiers importants.
KLEMPO n'est pas responsable des dommages causés par l'utilisation du programme ou par l'impossibilité de l'utiliser.
Cela vaut notamment pour la perte de données, les dommages au matériel ou aux logiciels, le manque à gagner et tout autre dommage direct ou indirect.

5. Vie privée. Le programme ne collecte aucune donnée personnelle et n'envoie rien par internet.
Les noms et les scores de la liste des meilleurs joueurs restent sur votre ordinateur.
Vous pouvez effacer la liste des scores à tout moment en supprimant le fichier des scores ; au démarrage suivant, le programme crée une liste vide.

6. Parents et enseignants. Le programme complète l'enseignement et ne remplace pas les explications d'un parent ou d'un enseignant.
Exercez-vous ensemble et aidez l'enfant si nécessaire.
Nous conseillons de ne pas laisser l'enfant jouer trop longtemps d'affilée. De courts moments d'exercice, répartis sur la semaine, donnent les meilleurs résultats.

7. Fin et dispositions finales. Cette licence s'applique tant que vous utilisez le programme.
Si vous ne respectez pas les conditions, votre droit de l'utiliser prend fin.
Dans ce cas, vous devez supprimer le programme et toutes ses copies. Le point 4 de cette licence reste ensuite en vigueur.
Cette licence est régie par le droit néerlandais. Si une disposition est nulle, les autres dispositions restent en vigueur.
KLEMPO peut adapter cette licence pour de nouvelles versions du programme ; pour la version que vous avez déjà, cette licence reste valable.
Cette licence constitue l'accord complet entre vous et KLEMPO au sujet du programme et remplace tous les accords antérieurs, oraux ou écrits.

Vos questions, remarques et idées sont toujours les bienvenues. Vous joignez KLEMPO par l'adresse e-mail et le site web indiqués dans la fenêtre d'info de Tafix.
Si vous signalez une erreur, dites-nous quelle version de Tafix vous utilisez, sur quel ordinateur, et ce que vous faisiez quand l'erreur s'est produite.
Merci d'utiliser Tafix. Nous espérons que le programme contribue au plaisir d'apprendre, à la maison et à l'école.
Nous vous souhaitons, à vous et à vos enfants, beaucoup de plaisir et de succès dans l'apprentissage des tables !"""
