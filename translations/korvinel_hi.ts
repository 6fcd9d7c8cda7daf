<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>डेस्कटॉप की ध्वनि सेटिंग में इस आवाज़ का नाम: गिनतारे का एक मनका खिसकाने की आवाज़</translatorcomment>
        <translation>मनका खिसकने की आवाज़</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>हर छड़ के नीचे अंक वाले लेबल का नाम, जिसे स्क्रीन रीडर पढ़ता है; %1 दाईं ओर से छड़ की संख्या। छड़ कोई स्थान (इकाई, दहाई) नहीं है: हर छड़ अपने आप 0 से 15 तक दिखाती है, और सब छड़ों की संख्याएँ जोड़ी जाती हैं</translatorcomment>
        <translation>छड़ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>अंक वाले लेबल का विवरण, जिसे स्क्रीन रीडर पढ़ता है</translatorcomment>
        <translation>दाईं ओर से छड़ %1 का मान</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>उस जगह का नाम जहाँ गिनतारा बना है, जिसे स्क्रीन रीडर पढ़ता है</translatorcomment>
        <translation>गिनतारा</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>किनारे का बटन: छड़ों के नीचे के अंक छिपाता है, ताकि बच्चा सिर्फ़ मनकों से संख्या पढ़ना सीखे। बटन में दो छोटी पंक्तियाँ आती हैं</translatorcomment>
        <translation>अंक
छिपाएँ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>किनारे का बटन: छड़ों के नीचे के अंक फिर से दिखाता है</translatorcomment>
        <translation>अंक
दिखाएँ(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>किनारे का बटन: छड़ों और योग को आधार 16 (हेक्साडेसिमल) में दिखाता है</translatorcomment>
        <translation>आधार 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>किनारे का बटन, जो आधार 16 में दिखता है: आधार 10 पर लौटाता है</translatorcomment>
        <translation>आधार 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>छोटा बटन: सारे मनके अपनी जगह पर, नया गिनतारा। इसमें एक छोटा शब्द आता है</translatorcomment>
        <translation>नया(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>छोटा बटन: विदा कहकर प्रोग्राम बंद करता है। इसमें एक छोटा शब्द आता है</translatorcomment>
        <translation>बंद(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>संख्या वाले खाने के ऊपर छोटा लेख: अभी आधार 10 है। जगह बहुत कम है (49 पिक्सेल): &quot;आधार 10&quot; नए FreeSerif में नहीं समाता, इसलिए &quot;दशमलव&quot; Kept: the mode label above the box has no room for आधार 10 in Debian 13&apos;s FreeSerif; the button beside it says आधार 10.</translatorcomment>
        <translation>दशमलव</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>संख्या वाले खाने के ऊपर छोटा लेख: अभी आधार 16 है</translatorcomment>
        <translation>आधार 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>मेन्यू बार का अकेला मेन्यू। ऐक्सेस कुंजी कोष्ठक में रोमन अक्षर है, जैसे जापानी और चीनी में: देवनागरी की मात्राएँ और संयुक्ताक्षर अक्षर के नीचे की रेखा को ढक देते हैं, और स्कूलों के कीबोर्ड पर रोमन अक्षर छपे होते हैं; Alt के साथ दबाएँ</translatorcomment>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«फ़ाइल» मेन्यू का आइटम: नया, खाली गिनतारा खोलता है (F1)</translatorcomment>
        <translation>नया</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«फ़ाइल» मेन्यू का आइटम: विदा कहकर प्रोग्राम बंद करता है (F2)</translatorcomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>हर छड़ के ऊपर के छोटे बटन का नाम, जिसे स्क्रीन रीडर पढ़ता है; हर ऊपरी मनके का मान 5 है</translatorcomment>
        <translation>छड़ %1 के ऊपरी मनके</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>हर छड़ के नीचे के छोटे बटन का नाम, जिसे स्क्रीन रीडर पढ़ता है; हर निचले मनके का मान 1 है</translatorcomment>
        <translation>छड़ %1 के निचले मनके</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>नीचे दाईं ओर संख्या वाले खाने का नाम, जिसे स्क्रीन रीडर पढ़ता है; इसमें सभी छड़ों का योग है</translatorcomment>
        <translation>योग</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>संख्या वाले खाने का विवरण; “आधार 16” वही है जो उस बटन पर लिखा है</translatorcomment>
        <translation>सभी छड़ों का योग। आधार 10 की कोई संख्या लिखें और “आधार 16” दबाएँ, तो वह आधार 16 में दिखेगी</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>पाठ 1: नीचे का मनका 1 है(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>शाबाश! अब तुम जानते हो: नीचे का हर मनका 1 है, और एक छड़ उनसे 5 तक गिनती है।</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>पट्टी के नीचे का हर मनका 1 का है। छड़ 1 के नीचे वाला बटन एक बार दबाओ: एक मनका ऊपर पट्टी तक जाता है।</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>सही! पट्टी पर एक मनका यानी 1।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>अब छड़ 1 पर 3 दिखाओ। तब तक दबाओ जब तक तीन मनके ऊपर पट्टी तक न पहुँच जाएँ।</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>सही! नीचे के तीन मनके यानी 3।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>अब छड़ 1 पर 5 दिखाओ: नीचे के पाँचों मनके ऊपर करो।</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>सही! नीचे के पाँच मनके यानी 5। एक छड़ के नीचे के सारे मनके यही हैं।</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>पाठ 2: मनके वापस आते हैं(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>शाबाश! अब तुम जानते हो: 5 के बाद हर बार दबाने पर नीचे का एक मनका वापस नीचे आता है, जब तक छड़ 0 न दिखाए।</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>छड़ 1 के नीचे के पाँचों मनके ऊपर हैं। छड़ 1 के नीचे वाला बटन एक बार और दबाओ, और देखो।</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>सही! एक मनका वापस नीचे आ गया। छड़ 1 पर 4 है।</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>छड़ 1 के नीचे दबाते रहो, जब तक उस पर 2 न आ जाए।</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>सही! हर बार एक मनका नीचे आया। छड़ 1 पर 2 है।</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>अब तब तक दबाओ जब तक नीचे का कोई मनका ऊपर न रहे और छड़ 1 पर 0 आ जाए।</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>सही! सारे मनके वापस नीचे आ गए। छड़ 1 पर फिर से 0 है।</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>पाठ 3: ऊपर का मनका 5 है(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>शाबाश! अब तुम जानते हो: ऊपर का हर मनका 5 है, दो मनके 10 हैं, और वे एक-एक करके वापस ऊपर जाते हैं।</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>पट्टी के ऊपर का हर मनका 5 का है। छड़ 1 के ऊपर वाला बटन एक बार दबाओ: एक मनका नीचे पट्टी तक आता है।</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>सही! ऊपर का एक मनका यानी 5।</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>छड़ 1 के ऊपर वाला बटन एक बार और दबाओ। ऊपर के दो मनके कितने होते हैं?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>सही! ऊपर के दो मनके यानी 10।</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>अब छड़ 1 के ऊपर दबाते रहो: ऊपर के मनके एक-एक करके वापस ऊपर जाते हैं, जब तक छड़ 1 पर 0 न आ जाए।</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>सही! ऊपर के दोनों मनके वापस ऊपर हैं। छड़ 1 पर 0 है।</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>पाठ 4: पाँच और एक साथ-साथ(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>शाबाश! अब तुम जानते हो: एक छड़ अपने ऊपर और नीचे के मनकों को जोड़ती है, 0 से 15 तक।</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>छड़ 1 पर 7 बनाओ: ऊपर का एक मनका 5 है, और नीचे के दो मनके 2 और।</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>सही! 5 और 2 मिलकर 7।</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>अब छड़ 2 पर 12 बनाओ: ऊपर के दो मनके 10 हैं। नीचे के कितने मनके 2 और बनाएँगे?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>सही! 10 और 2 मिलकर 12।</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>अब छड़ 1 पर 15 बनाओ: ऊपर के दोनों मनके और नीचे के पाँचों मनके।</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>सही! 10 और 5 मिलकर 15। एक छड़ इससे बड़ी संख्या नहीं दिखा सकती।</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>पाठ 5: मनके पढ़ना(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>शाबाश! अब तुम बिना संख्या के भी छड़ पढ़ सकते हो: पहले 5 वाले मनके, फिर 1 वाले मनके।</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>संख्याएँ छिपी हैं। छड़ 1 को देखो: सिर्फ़ पट्टी पर लगे मनके गिने जाते हैं, ऊपर का हर मनका 5 है, नीचे का हर मनका 1 है। छड़ 1 की संख्या लिखो, फिर &apos;जाँचें&apos; बटन दबाओ।</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>सही! 5 और 3 मिलकर 8।</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>अभी नहीं। फिर से गिनो: ऊपर के मनके के लिए 5, फिर पट्टी पर लगे नीचे के हर मनके के लिए 1।</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>छड़ 1 को फिर से गिनो: पहले 5 वाले मनके, फिर 1 वाले मनके। उसकी संख्या लिखो, फिर &apos;जाँचें&apos; बटन दबाओ।</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>सही! 10 और 1 मिलकर 11।</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>अभी नहीं। ऊपर के दो मनके 10 होते हैं। फिर नीचे का मनका जोड़ो।</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>अब छड़ 3 को देखो, जिसके नीचे निशान है। उस पर कितना है?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>सही! 10 और 4 मिलकर 14।</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>अभी नहीं। पहले छड़ 3 के ऊपर के मनके गिनो, हर एक 5, फिर पट्टी पर लगे नीचे के हर मनके के लिए 1।</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>&apos;अंक दिखाएँ&apos; बटन दबाओ: क्या संख्याएँ वही हैं जो तुमने गिनी?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>सही! संख्याएँ वापस आ गईं: छड़ 3 पर 14 है, जैसा तुमने गिना।</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>पाठ 6: 9 के बाद A से F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>शाबाश! अब तुम जानते हो: आधार 16 में 10 से 15 तक अंक A, B, C, D, E और F हैं।</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>छड़ 1 पर 9 है। 10 बनाने के लिए छड़ 1 के नीचे वाला बटन एक बार दबाओ।</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>सही! छड़ 1 पर 10 है। एक छड़ के लिए दो अंक।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>आधार 16 बटन दबाओ: यह हर छड़ को एक ही अंक से लिखता है।</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>सही! आधार 16 में 10 अंक A है।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>अब छड़ 1 पर 15 दिखाओ, जितना वह सबसे ज़्यादा दिखा सकती है।</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>सही! छड़ 1 पर 15 है।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>आधार 16 बटन फिर से दबाओ। 15 कौन-सा अंक है?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>सही! 15 अंक F है। 9 के बाद A, B, C, D, E और F आते हैं।</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>जानी-पहचानी संख्याओं पर लौटने के लिए आधार 10 बटन दबाओ।</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>सही! आधार 10 में छड़ 1 पर फिर से 15 है।</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>पाठ 7: बक्सा जोड़ता है(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>शाबाश! अब तुम जानते हो: बक्सा सारी छड़ों को जोड़ता है, आधार 10 में भी और आधार 16 में भी।</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>दाईं ओर का बक्सा सारी छड़ों को जोड़ता है: 3 और 4 मिलकर 7। अब छड़ 1 पर 5 दिखाओ, और बक्से को देखो।</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>सही! 5 और 4 मिलकर 9, और बक्से में 9 है।</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>अब छड़ 2 पर 8 दिखाओ। बक्से में क्या आएगा?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>सही! 5 और 8 मिलकर 13, और बक्से में 13 है।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>आधार 16 बटन दबाओ: बक्सा 13 को आधार 16 में लिखता है।</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>सही! आधार 16 में बक्से में D है: 13 का अंक।</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>आधार 10 बटन दबाओ: बक्सा फिर से छड़ों को आधार 10 में जोड़ता है।</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>सही! बक्से में फिर से 13 है।</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>पाठ 8: बक्सा संख्याएँ बदलता है(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>शाबाश! अब तुम जानते हो: बक्से में कोई संख्या लिखो, आधार 16 दबाओ, और बक्सा उसे आधार 16 में लिख देता है।</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>तुम बक्से में संख्या लिख सकते हो। बक्से पर क्लिक करो, 202 लिखो, फिर आधार 16 बटन दबाओ।</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>सही! आधार 16 में 202 है CA।</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>आधार 10 बटन दबाओ: बक्सा फिर से छड़ों को जोड़ता है। सब 0 हैं।</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>सही! बक्से में 0 है, छड़ों का योग।</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>अब बक्से में 255 लिखो, फिर आधार 16 बटन दबाओ।</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>सही! आधार 16 में 255 है FF।</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>पाठ %1, चरण %2 (कुल %3)</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>हाँ! छड़ %1 पर अब %2 है। बस %n बार और।</numerusform>
            <numerusform>हाँ! छड़ %1 पर अब %2 है। बस %n बार और।</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>छड़ %1 पर अब %2 है, और यह चरण %3 चाहता है। दबाते रहो: जब नीचे के पाँचों मनके ऊपर हो जाते हैं, तो वे एक-एक करके वापस नीचे आते हैं।</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>छड़ %1 पर अब %2 है, और यह चरण %3 चाहता है। दबाते रहो: जब ऊपर के दोनों मनके नीचे आ जाते हैं, तो वे एक-एक करके वापस ऊपर जाते हैं।</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>छड़ %1 पर अब %2 है, और यह चरण %3 चाहता है। दबाते रहो: मनके एक-एक करके वापस आते हैं।</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>वह छड़ %1 थी। यह चरण छड़ %2 का है, जिसके नीचे निशान है। मनका वापस अपनी जगह चला गया।</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>वह ऊपर का मनका था, 5 का। इस चरण में पट्टी के नीचे वाले मनके चाहिए। मनका वापस अपनी जगह चला गया।</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>वह नीचे का मनका था, 1 का। इस चरण में पट्टी के ऊपर वाले मनके चाहिए। मनका वापस अपनी जगह चला गया।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>इस चरण में मनकों की ज़रूरत नहीं। मनका वापस अपनी जगह चला गया। आधार 16 बटन दबाओ।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>इस चरण में मनकों की ज़रूरत नहीं। मनका वापस अपनी जगह चला गया। आधार 10 बटन दबाओ।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>इस चरण में मनकों की ज़रूरत नहीं। मनका वापस अपनी जगह चला गया। अंक छिपाएँ बटन दबाओ।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>इस चरण में मनकों की ज़रूरत नहीं। मनका वापस अपनी जगह चला गया। अंक दिखाएँ बटन दबाओ।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>इस चरण में मनकों की ज़रूरत नहीं। मनका वापस अपनी जगह चला गया। उत्तर वाले खाने में संख्या लिखो।</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>बक्से में %1 था, %2 नहीं। &apos;फिर से&apos; बटन दबाओ, फिर बक्से में %3 लिखो।</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>अपनी संख्या उत्तर वाले खाने में लिखो, फिर &apos;जाँचें&apos; बटन दबाओ।</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>देखो!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>पाठ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>पाठ रोको(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>मुझे दिखाओ(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>पीछे(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>फिर से(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>आगे(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>अगला पाठ(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>इसका अभ्यास(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>ब्राउज़र वाले पेज पर विदाई के डिब्बे का अकेला बटन</translatorcomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>विदाई के बाद ब्राउज़र वाले पेज पर दिखता है</translatorcomment>
        <translation>Korvinel बंद हो गया है।</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>विदाई के बाद ब्राउज़र वाले पेज का बटन: नया गिनतारा खोलता है</translatorcomment>
        <translation>फिर से शुरू करें</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>अपना उत्तर बॉक्स में लिखें, फिर उसे जाँचें।</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>हर ऐसे वाक्य की शुरुआत «अभी सही नहीं»; अकेला «अभी नहीं» «अभी मत करो» जैसा सुनाई देता है</translatorcomment>
        <translation>अभी सही नहीं: यह उत्तर बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translatorcomment>«जोड़/घटाव का चिह्न», क्योंकि «धन/ऋण» बच्चे पैसे और उधार के अर्थ में जानते हैं</translatorcomment>
        <translation>अभी सही नहीं: उत्तर में जोड़ या घटाव का चिह्न नहीं होता।</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>अभी सही नहीं: यह उत्तर 0 से 9 तक के अंकों से लिखें।</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>अभी सही नहीं: आधार 16 के अंक 0 से 9 तक और A से F तक हैं।</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>अभी सही नहीं: केवल अंक लिखें, उनके बीच कोई खाली जगह या बिंदु न हो।</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>छड़ %2 पर %1 दिखाएँ।</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>छड़ %1 पर कितना है?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>छड़ %1 पर %2 है। आधार 16 में यह कौन-सा अंक है?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>सभी छड़ों की संख्याओं का योग कितना है?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>आधार 16 में सभी छड़ों की संख्याओं का योग कितना है?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>%1 को आधार 16 में लिखें।</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>सही!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>अभी सही नहीं: छड़ %1 पर %2 है, लेकिन प्रश्न में इसे छड़ %3 पर दिखाना था।</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>अभी सही नहीं: छड़ %1 पर %2 है, लेकिन प्रश्न में %3 दिखाना था।</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>अभी सही नहीं: छड़ %1 पर %2 है, जो आधार 16 में %3 है; लेकिन प्रश्न में %4 पूछा गया था।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा; छड़ %2 पर इससे ज़्यादा है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा; छड़ %2 पर इससे कम है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा; छड़ों का योग इससे ज़्यादा है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा; छड़ों का योग इससे कम है।</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>छड़ %1 पर अब %2 है।</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>उत्तर %1 है।</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>%2 में से प्रश्न %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 में से %n पहली बार में सही।</numerusform>
            <numerusform>10 में से %n पहली बार में सही।</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>दाईं ओर की तीन छड़ों में से एक पर 1 से 9 तक की संख्या; «1 से 9 तक की संख्या» ताकि इसे छड़ों की संख्या न पढ़ा जाए</translatorcomment>
        <translation>स्तर &amp;1: छड़ पर 1 से 9 तक की संख्या बनाना</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>स्तर &amp;2: छड़ पर 1 से 15 तक की संख्या बनाना</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>स्तर &amp;3: छड़ की संख्या पढ़ना</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>स्तर &amp;4: आधार 16 के अंक</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>स्तर &amp;5: छड़ों का योग</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>अभ्यास(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>अभ्यास बंद करें(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>उत्तर(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>जाँचें(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translatorcomment>सही उत्तर गिनतारे पर बनाकर या बताकर दिखाता है; «करके दिखाएँ» «तुम करके दिखाओ» भी पढ़ा जाता था</translatorcomment>
        <translation>मुझे दिखाएँ(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>फिर से अभ्यास(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>अगला स्तर(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>प्रश्न में पूछी गई छड़</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>अभी सही नहीं: यह उत्तर 0 से 9 तक के अंकों और A से F तक के अक्षरों से लिखें।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा, जिसका मान %2 है; लेकिन छड़ %3 पर %4 है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा, जिसका मान %2 है; छड़ों का योग इससे ज़्यादा है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा, जिसका मान %2 है; छड़ों का योग इससे कम है।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>अभी सही नहीं: आपने %1 लिखा, जिसका मान %2 है; लेकिन प्रश्न में %3 पूछा गया था।</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 वह है जो बच्चे ने अंकों से पहले लिखा: 0x या &amp;H</translatorcomment>
        <translation>अभी सही नहीं: %1 के बाद अंक लिखें।</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 में से %n पहली बार में सही।</numerusform>
            <numerusform>%1 में से %n पहली बार में सही।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>छड़ पर संख्या बनाना</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>छड़ की संख्या पढ़ना</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>छड़ पर आधार 16 का अंक बनाना</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>आधार 16 का अंक बताना</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>छड़ों का योग</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>प्रश्न बनाएँ(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>प्रश्न खोलें(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>प्रश्न बनाएँ</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>शीर्षक(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>प्रश्न(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>प्रकार(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>छड़(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>संख्या(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>दूसरी छड़ें, जो गिनतारा पहले से दिखाए(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>उत्तर आधार 16 में(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>छड़ों के नीचे के अंक दिखाएँ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>प्रश्न जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>हटाएँ(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>ऊपर(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>नीचे(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>आज़माएँ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>साझा करें(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>प्रश्न साझा करें</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>प्रश्नों का कोड(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>कोड कॉपी करें(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>लिंक(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>लिंक कॉपी करें(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>लिंक का QR कोड</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>इन प्रश्नों के साथ पेज सहेजें(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>कॉपी हो गया।</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>प्रश्न खोलें</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>प्रश्नों का कोड या लिंक(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>शुरू करें(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>परिणाम कॉपी करें(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>छड़ों के क्रमांक 1 से 15 तक हैं।</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>%1 से %2 तक की कोई संख्या चुनें।</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10 से 15 तक (A से F तक) की कोई संख्या चुनें।</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>एक छड़ 0 से 15 तक की संख्या दिखाती है।</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>छड़ %1 दो बार लिखी गई है।</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>जोड़ने के लिए दो या अधिक छड़ें लिखें।</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>शीर्षक में अधिक से अधिक %1 अक्षर हो सकते हैं।</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>शीर्षक केवल एक पंक्ति का हो।</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>पहले कोई प्रश्न जोड़ें।</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>एक सूची में अधिक से अधिक %1 प्रश्न हो सकते हैं।</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel इस प्रकार का प्रश्न नहीं जानता।</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>प्रश्नों का कोड, या वह लिंक जिसमें कोड है, यहाँ चिपकाएँ या लिखें।</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>यह कोड अधूरा है: पूरा कोड कॉपी करें।</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>इस कोड में ग़लती है: हर अक्षर और अंक जाँचें।</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>यह कोड Korvinel के नए संस्करण में बना है: अपना Korvinel अपडेट करें, या अपने शिक्षक से लिंक माँगें।</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>यह कोड नहीं खुल सकता। %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>इस कोड का प्रश्न %1 नहीं खुल सकता। %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>प्रश्न %1: उत्तर दिखाया गया।</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>प्रश्न %1: छड़ों के नीचे के अंक देखे गए।</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>प्रश्न %1: %n प्रयास।</numerusform>
            <numerusform>प्रश्न %1: %n प्रयास।</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>पेज सहेज लिया गया।</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel का पेज पढ़ा नहीं जा सका, इसलिए कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>पेज वहाँ सहेजा नहीं जा सका। कोई दूसरा फ़ोल्डर या नाम चुनें।</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>हर छड़ को उसकी संख्या के साथ लिखें, जैसे: %1।</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>छड़ %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>जैसे: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>सही! इस प्रश्न में केवल छड़ %1 गिनी जाती है।</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>एक संख्या आधार 16 में लिखना</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>स्तर &amp;6: संख्याएँ आधार 16 में लिखना</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>हिंदी बाएँ से दाएँ लिखी जाती है</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>पढ़कर सुनाना चालू है।</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>पढ़कर सुनाना बंद है।</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>स्क्रीन रीडर चल रहा है, इसलिए पढ़कर सुनाना बंद रहेगा।</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>इस कंप्यूटर में %1 की आवाज़ नहीं है।</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>सुनाएँ(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>फिर से(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>प्रोग्राम बंद होने से पहले विदाई के शब्द</translatorcomment>
        <translation>फिर मिलेंगे!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>स्क्रीन रीडर पढ़ता है: इस छड़ के दो ऊपरी मनकों में से कितने बीच की पट्टी पर हैं। संख्याएँ 0-9 के अंकों में ही रहती हैं</translatorcomment>
        <translation>
            <numerusform>2 में से %n ऊपरी मनका पट्टी पर</numerusform>
            <numerusform>2 में से %n ऊपरी मनके पट्टी पर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>स्क्रीन रीडर पढ़ता है: इस छड़ के पाँच निचले मनकों में से कितने बीच की पट्टी पर हैं</translatorcomment>
        <translation>
            <numerusform>5 में से %n निचला मनका पट्टी पर</numerusform>
            <numerusform>5 में से %n निचले मनके पट्टी पर</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>मनके वाले बटन का संकेत (माउस रखने पर दिखता है); %1 का मान 5 या 1, %2 छड़ की संख्या</translatorcomment>
        <translation>छड़ %2 (दाईं ओर से गिनकर) पर %1 मान वाला एक मनका खिसकता है: पट्टी की ओर, फिर वापस</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>मनके वाला बटन दबाने के बाद का वाक्य: %1 «पट्टी पर कितने मनके» वाला वाक्य, %2 छड़ की संख्या, %3 छड़ के नीचे का अंक</translatorcomment>
        <translation>%1, छड़ %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>आधार 16 में मनके वाला बटन दबाना: %1 वही वाक्य, %2 «आधार 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«उत्तर दिखाएँ» दबाने के बाद पढ़ा जाता है</translatorcomment>
        <translation>छड़ों के नीचे के अंक दिख रहे हैं</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«उत्तर छिपाएँ» दबाने के बाद पढ़ा जाता है</translatorcomment>
        <translation>छड़ों के नीचे के अंक छिपे हैं</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>आधार बदलने के बाद पढ़ा जाता है: %1 «आधार 10» या «आधार 16», %2 खाने की संख्या</translatorcomment>
        <translation>%1, योग %2</translation>
    </message>
</context>
</TS>
