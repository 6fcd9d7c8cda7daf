<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ডেস্কটপের শব্দ সেটিংসে এই শব্দের নাম: অ্যাবাকাসের একটি গুটি সরানোর শব্দ</translatorcomment>
        <translation>গুটি সরানোর শব্দ</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>প্রতিটি দণ্ডের নিচে অঙ্কের লেবেলের নাম, স্ক্রিন রিডার পড়ে; %1 ডান দিক থেকে দণ্ডের ক্রম। দণ্ড কোনো স্থান (একক, দশক) নয়: প্রতিটি দণ্ড নিজেই 0 থেকে 15 দেখায়, আর সব দণ্ডের মান যোগ হয় Kept: দণ্ড is the word of the abacus lessons, used in every text alike.</translatorcomment>
        <translation>দণ্ড %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>অঙ্কের লেবেলের বিবরণ, স্ক্রিন রিডার পড়ে</translatorcomment>
        <translation>ডান দিক থেকে দণ্ড %1-এর মান</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>যে জায়গায় অ্যাবাকাস আঁকা আছে তার নাম, স্ক্রিন রিডার পড়ে</translatorcomment>
        <translation>অ্যাবাকাস</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>পাশের বোতাম: দণ্ডের নিচের অঙ্ক (ফল) লুকায়, যাতে শিশু শুধু গুটি দেখে সংখ্যা পড়তে শেখে। বাংলা অক্ষরের লাইন উঁচু বলে বোতামে একটিই লাইন ধরে, তাই ছোট শব্দ «ফল»</translatorcomment>
        <translation>অঙ্ক লুকাও(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>পাশের বোতাম: দণ্ডের নিচের অঙ্ক (ফল) আবার দেখায়</translatorcomment>
        <translation>অঙ্ক দেখাও(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>পাশের বোতাম: দণ্ড আর যোগফল ভিত্তি 16-তে (হেক্সাডেসিমেল) দেখায়</translatorcomment>
        <translation>ভিত্তি 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>পাশের বোতাম, ভিত্তি 16-তে দেখা যায়: ভিত্তি 10-এ ফিরিয়ে আনে</translatorcomment>
        <translation>ভিত্তি 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>ছোট বোতাম: সব গুটি নিজের জায়গায়, নতুন অ্যাবাকাস। একটি ছোট শব্দ ধরে</translatorcomment>
        <translation>নতুন(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>ছোট বোতাম: বিদায় জানিয়ে প্রোগ্রাম বন্ধ করে। একটি ছোট শব্দ ধরে</translatorcomment>
        <translation>বন্ধ(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>সংখ্যার ঘরের উপরে ছোট লেখা: এখন ভিত্তি 10</translatorcomment>
        <translation>ভিত্তি 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>সংখ্যার ঘরের উপরে ছোট লেখা: এখন ভিত্তি 16</translatorcomment>
        <translation>ভিত্তি 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>মেনু বারের একমাত্র মেনু। অ্যাক্সেস কী বন্ধনীর মধ্যে রোমান অক্ষর, জাপানি ও চীনার মতো: বাংলা যুক্তাক্ষর আর কার-চিহ্ন অক্ষরের নিচের দাগ ঢেকে দেয়, আর স্কুলের কিবোর্ডে রোমান অক্ষর ছাপা থাকে; Alt-এর সঙ্গে চাপতে হয়</translatorcomment>
        <translation>ফাইল(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«ফাইল» মেনুর একটি আইটেম: নতুন, খালি অ্যাবাকাস খোলে (F1)</translatorcomment>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«ফাইল» মেনুর একটি আইটেম: বিদায় জানিয়ে প্রোগ্রাম বন্ধ করে (F2)</translatorcomment>
        <translation>বন্ধ করো</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>প্রতিটি দণ্ডের উপরের ছোট বোতামের নাম, স্ক্রিন রিডার পড়ে; প্রতিটি উপরের গুটির মান 5</translatorcomment>
        <translation>দণ্ড %1-এর উপরের গুটি</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>প্রতিটি দণ্ডের নিচের ছোট বোতামের নাম, স্ক্রিন রিডার পড়ে; প্রতিটি নিচের গুটির মান 1</translatorcomment>
        <translation>দণ্ড %1-এর নিচের গুটি</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>নিচে ডান দিকের সংখ্যার ঘরের নাম, স্ক্রিন রিডার পড়ে; এতে সব দণ্ডের যোগফল থাকে</translatorcomment>
        <translation>যোগফল</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>সংখ্যার ঘরের বিবরণ; &quot;ভিত্তি 16&quot; সেই বোতামে যা লেখা আছে তা-ই</translatorcomment>
        <translation>সব দণ্ডের যোগফল। ভিত্তি 10-এর একটি সংখ্যা লিখে &quot;ভিত্তি 16&quot; চাপো, সংখ্যাটি ভিত্তি 16-তে দেখা যাবে</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>পাঠ 1: নিচের গুটি 1(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>দারুণ! এখন তুমি জানো: নিচের প্রতিটি গুটি 1, আর একটি দণ্ড এগুলো দিয়ে 5 পর্যন্ত গোনে।</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>মাঝের আড়াআড়ি কাঠটির (আড়কাঠি) নিচের প্রতিটি গুটির মান 1। দণ্ড 1-এর নিচের বোতামটি একবার চাপো: একটি গুটি উপরে আড়কাঠি পর্যন্ত যায়।</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>ঠিক! আড়কাঠির কাছে একটি গুটি মানে 1।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>এবার দণ্ড 1-এ 3 দেখাও। চাপতে থাকো, যতক্ষণ না তিনটি গুটি আড়কাঠিতে ওঠে।</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>ঠিক! নিচের তিনটি গুটি মানে 3।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>এবার দণ্ড 1-এ 5 দেখাও: নিচের পাঁচটি গুটিই উপরে তোলো।</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>ঠিক! নিচের পাঁচটি গুটি মানে 5। একটি দণ্ডের নিচের সব গুটি এগুলোই।</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>পাঠ 2: গুটি ফিরে আসে(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>দারুণ! এখন তুমি জানো: 5-এর পরে প্রতিবার চাপলে নিচের একটি গুটি আবার নেমে আসে, যতক্ষণ না দণ্ড 0 দেখায়।</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>দণ্ড 1-এর নিচের পাঁচটি গুটিই উপরে আছে। দণ্ড 1-এর নিচের বোতামটি আরেকবার চাপো, আর দেখো।</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>ঠিক! একটি গুটি আবার নেমে এসেছে। দণ্ড 1-এ 4।</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>দণ্ড 1-এর নিচে চাপতে থাকো, যতক্ষণ না সেটি 2 দেখায়।</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>ঠিক! প্রতিবার একটি গুটি নেমেছে। দণ্ড 1-এ 2।</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>এবার চাপতে থাকো, যতক্ষণ না নিচের সব গুটি নেমে আসে আর দণ্ড 1 দেখায় 0।</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>ঠিক! সব গুটি আবার নেমে এসেছে। দণ্ড 1-এ আবার 0।</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>পাঠ 3: উপরের গুটি 5(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>দারুণ! এখন তুমি জানো: উপরের প্রতিটি গুটি 5, দুটি মিলে 10, আর সেগুলো একটি একটি করে আবার উপরে ফেরে।</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>আড়কাঠির উপরের প্রতিটি গুটির মান 5। দণ্ড 1-এর উপরের বোতামটি একবার চাপো: একটি গুটি নিচে আড়কাঠি পর্যন্ত নামে।</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>ঠিক! উপরের একটি গুটি মানে 5।</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>দণ্ড 1-এর উপরের বোতামটি আরেকবার চাপো। উপরের দুটি গুটি মিলে কত হয়?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>ঠিক! উপরের দুটি গুটি মানে 10।</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>এবার দণ্ড 1-এর উপরে চাপতে থাকো: উপরের গুটিগুলো একটি একটি করে আবার উপরে যায়, যতক্ষণ না দণ্ড 1 দেখায় 0।</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>ঠিক! উপরের দুটি গুটিই আবার উপরে। দণ্ড 1-এ 0।</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>পাঠ 4: পাঁচ আর এক একসাথে(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>দারুণ! এখন তুমি জানো: একটি দণ্ড তার উপরের আর নিচের গুটি যোগ করে, 0 থেকে 15 পর্যন্ত।</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>দণ্ড 1-এ 7 বানাও: উপরের একটি গুটি 5, আর নিচের দুটি গুটি আরও 2।</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>ঠিক! 5 আর 2 মিলে 7।</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>এবার দণ্ড 2-এ 12 বানাও: উপরের দুটি গুটি 10। নিচের কয়টি গুটি আরও 2 বানাবে?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>ঠিক! 10 আর 2 মিলে 12।</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>এবার দণ্ড 1-এ 15 বানাও: উপরের দুটি গুটি আর নিচের পাঁচটি গুটিই।</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>ঠিক! 10 আর 5 মিলে 15। একটি দণ্ড এর চেয়ে বড় সংখ্যা দেখাতে পারে না।</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>পাঠ 5: গুটি পড়া(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>দারুণ! এখন তুমি সংখ্যা ছাড়াই একটি দণ্ড পড়তে পারো: আগে 5-এর গুটিগুলো, তারপর 1-এর গুটিগুলো।</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>সংখ্যাগুলো লুকানো। দণ্ড 1 দেখো: শুধু আড়কাঠির কাছের গুটিগুলো গোনা হয়, উপরের প্রতিটি গুটি 5, নিচের প্রতিটি গুটি 1। দণ্ড 1 যা দেখায় তা লেখো, তারপর &apos;যাচাই করো&apos; বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>ঠিক! 5 আর 3 মিলে 8।</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>এখনো না। আবার গোনো: উপরের গুটির জন্য 5, তারপর আড়কাঠির কাছে নিচের প্রতিটি গুটির জন্য 1।</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>দণ্ড 1 আবার গোনো: আগে 5-এর গুটি, তারপর 1-এর গুটি। যা দেখায় তা লেখো, তারপর &apos;যাচাই করো&apos; বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>ঠিক! 10 আর 1 মিলে 11।</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>এখনো না। উপরের দুটি গুটি মিলে 10। তারপর নিচের গুটিটি যোগ করো।</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>এবার দণ্ড 3 দেখো, যার নিচে চিহ্ন আছে। এটি কত দেখায়?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>ঠিক! 10 আর 4 মিলে 14।</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>এখনো না। আগে দণ্ড 3-এর উপরের গুটিগুলো গোনো, প্রতিটি 5, তারপর আড়কাঠির কাছে নিচের প্রতিটি গুটির জন্য 1।</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>&apos;অঙ্ক দেখাও&apos; বোতামটি চাপো: সংখ্যাগুলো কি তোমার গোনার সাথে মেলে?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>ঠিক! সংখ্যাগুলো ফিরে এসেছে: দণ্ড 3-এ 14, ঠিক যেমন তুমি গুনেছ।</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>পাঠ 6: 9-এর পরে A থেকে F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>দারুণ! এখন তুমি জানো: ভিত্তি 16-এ 10 থেকে 15 হলো অঙ্ক A, B, C, D, E আর F।</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>দণ্ড 1-এ 9। 10 বানাতে দণ্ড 1-এর নিচের বোতামটি একবার চাপো।</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>ঠিক! দণ্ড 1-এ 10। একটি দণ্ডের জন্য দুটি অঙ্ক।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>ভিত্তি 16 বোতামটি চাপো: এটি প্রতিটি দণ্ডকে একটি অঙ্কে লেখে।</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>ঠিক! ভিত্তি 16-এ 10 হলো অঙ্ক A।</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>এবার দণ্ড 1-এ 15 দেখাও, যা দণ্ডটি সবচেয়ে বেশি দেখাতে পারে।</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>ঠিক! দণ্ড 1-এ 15।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>ভিত্তি 16 বোতামটি আবার চাপো। 15 কোন অঙ্ক?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>ঠিক! 15 হলো অঙ্ক F। 9-এর পরে আসে A, B, C, D, E আর F।</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>চেনা সংখ্যায় ফিরে যেতে ভিত্তি 10 বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>ঠিক! ভিত্তি 10-এ দণ্ড 1-এ আবার 15।</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>পাঠ 7: বাক্স যোগ করে(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>দারুণ! এখন তুমি জানো: বাক্সটি সব দণ্ড যোগ করে, ভিত্তি 10-এ আর ভিত্তি 16-এ।</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>ডান দিকের বাক্সটি সব দণ্ড যোগ করে: 3 আর 4 মিলে 7। এবার দণ্ড 1-এ 5 দেখাও, আর বাক্সটি দেখো।</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>ঠিক! 5 আর 4 মিলে 9, আর বাক্সে 9।</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>এবার দণ্ড 2-এ 8 দেখাও। বাক্সে কত আসবে?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>ঠিক! 5 আর 8 মিলে 13, আর বাক্সে 13।</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>ভিত্তি 16 বোতামটি চাপো: বাক্সটি 13-কে ভিত্তি 16-এ লেখে।</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>ঠিক! ভিত্তি 16-এ বাক্সে D: 13-এর অঙ্ক।</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>ভিত্তি 10 বোতামটি চাপো: বাক্সটি আবার ভিত্তি 10-এ দণ্ডগুলো যোগ করে।</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>ঠিক! বাক্সে আবার 13।</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>পাঠ 8: বাক্স সংখ্যা বদলায়(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>দারুণ! এখন তুমি জানো: বাক্সে একটি সংখ্যা লেখো, ভিত্তি 16 চাপো, আর বাক্সটি সেটি ভিত্তি 16-এ লেখে।</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>তুমি বাক্সে একটি সংখ্যা লিখতে পারো। বাক্সে ক্লিক করো, 202 লেখো, তারপর ভিত্তি 16 বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>ঠিক! ভিত্তি 16-এ 202 হলো CA।</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>ভিত্তি 10 বোতামটি চাপো: বাক্সটি আবার দণ্ডগুলো যোগ করে। সবগুলোই 0।</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>ঠিক! বাক্সে 0, দণ্ডগুলোর যোগফল।</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>এবার বাক্সে 255 লেখো, তারপর ভিত্তি 16 বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>ঠিক! ভিত্তি 16-এ 255 হলো FF।</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>পাঠ %1, ধাপ %2 (মোট %3টি)</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>হ্যাঁ! দণ্ড %1-এ এখন %2। আর %n বার।</numerusform>
            <numerusform>হ্যাঁ! দণ্ড %1-এ এখন %2। আর %n বার।</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>দণ্ড %1-এ এখন %2, আর এই ধাপ চায় %3। চাপতে থাকো: নিচের পাঁচটি গুটিই উপরে উঠলে সেগুলো একটি একটি করে আবার নেমে আসে।</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>দণ্ড %1-এ এখন %2, আর এই ধাপ চায় %3। চাপতে থাকো: উপরের দুটি গুটিই নামলে সেগুলো একটি একটি করে আবার উপরে যায়।</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>দণ্ড %1-এ এখন %2, আর এই ধাপ চায় %3। চাপতে থাকো: গুটিগুলো একটি একটি করে ফিরে আসে।</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>ওটা ছিল দণ্ড %1। এই ধাপটি দণ্ড %2-এর, যার নিচে চিহ্ন আছে। গুটিটি নিজের জায়গায় ফিরে গেছে।</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>ওটা ছিল উপরের একটি গুটি, মান 5। এই ধাপে আড়কাঠির নিচের গুটি লাগে। গুটিটি নিজের জায়গায় ফিরে গেছে।</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>ওটা ছিল নিচের একটি গুটি, মান 1। এই ধাপে আড়কাঠির উপরের গুটি লাগে। গুটিটি নিজের জায়গায় ফিরে গেছে।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>এই ধাপে কোনো গুটি লাগে না। গুটিটি নিজের জায়গায় ফিরে গেছে। ভিত্তি 16 বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>এই ধাপে কোনো গুটি লাগে না। গুটিটি নিজের জায়গায় ফিরে গেছে। ভিত্তি 10 বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>এই ধাপে কোনো গুটি লাগে না। গুটিটি নিজের জায়গায় ফিরে গেছে। অঙ্ক লুকাও বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>এই ধাপে কোনো গুটি লাগে না। গুটিটি নিজের জায়গায় ফিরে গেছে। অঙ্ক দেখাও বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>এই ধাপে কোনো গুটি লাগে না। গুটিটি নিজের জায়গায় ফিরে গেছে। উত্তরের ঘরে সংখ্যাটি লেখো।</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>বাক্সে ছিল %1, %2 নয়। &apos;আবার&apos; বোতামটি চাপো, তারপর বাক্সে %3 লেখো।</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>উত্তরের ঘরে তোমার সংখ্যা লেখো, তারপর &apos;যাচাই করো&apos; বোতামটি চাপো।</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>দেখো!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>পাঠ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>পাঠ থামাও(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>পাঠ</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>আমাকে দেখাও(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>আগের ধাপ(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>আবার(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>পরের ধাপ(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>পরের পাঠ(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>এটা অনুশীলন করো(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>ব্রাউজারের পাতায় বিদায়ের বাক্সের একমাত্র বোতাম</translatorcomment>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>বিদায়ের পরে ব্রাউজারের পাতায় দেখা যায়</translatorcomment>
        <translation>Korvinel বন্ধ হয়েছে।</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>বিদায়ের পরে ব্রাউজারের পাতার বোতাম: নতুন অ্যাবাকাস খোলে</translatorcomment>
        <translation>আবার শুরু করো</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>বাক্সে তোমার উত্তর লেখো, তারপর যাচাই করো।</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>এমন প্রতিটি বাক্যের শুরুতে «এখনো ঠিক হয়নি»; শুধু «এখনো হয়নি» শুনতে «এখনো শেষ হয়নি»-র মতো</translatorcomment>
        <translation>এখনো ঠিক হয়নি: উত্তর হিসেবে এটা খুব লম্বা।</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>এখনো ঠিক হয়নি: উত্তরে যোগ বা বিয়োগ চিহ্ন থাকে না।</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translatorcomment>Kept: Bengali digits (০ থেকে ৯) are taken as answers too; this is said only after a letter or a sign.</translatorcomment>
        <translation>এখনো ঠিক হয়নি: এই উত্তরটি 0 থেকে 9 পর্যন্ত অঙ্ক দিয়ে লেখো।</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>এখনো ঠিক হয়নি: ভিত্তি 16-এর অঙ্ক হলো 0 থেকে 9 আর A থেকে F।</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>এখনো ঠিক হয়নি: শুধু অঙ্ক লেখো, মাঝে কোনো ফাঁকা জায়গা বা বিন্দু ছাড়া।</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>দণ্ড %2-এ %1 দেখাও।</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>দণ্ড %1-এর মান কত?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>দণ্ড %1-এর মান %2। এটা ভিত্তি 16-এর কোন অঙ্ক?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>সব দণ্ড মিলিয়ে যোগফল কত?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>ভিত্তি 16-এ সব দণ্ড মিলিয়ে যোগফল কত?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>%1 ভিত্তি 16-এ লেখো।</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>ঠিক!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>এখনো ঠিক হয়নি: দণ্ড %1-এর মান %2, কিন্তু প্রশ্নে এটা দণ্ড %3-এ চাওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>এখনো ঠিক হয়নি: দণ্ড %1-এর মান %2, কিন্তু প্রশ্নে চাওয়া হয়েছে %3।</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>এখনো ঠিক হয়নি: দণ্ড %1-এর মান %2, ভিত্তি 16-এ যা %3; কিন্তু প্রশ্নে চাওয়া হয়েছে %4।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1; দণ্ড %2-এর মান এর চেয়ে বেশি।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1; দণ্ড %2-এর মান এর চেয়ে কম।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1; দণ্ডগুলোর যোগফল এর চেয়ে বেশি।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1; দণ্ডগুলোর যোগফল এর চেয়ে কম।</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>দণ্ড %1-এর মান এখন %2।</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>উত্তর হলো %1।</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>%2টির মধ্যে প্রশ্ন %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10টির মধ্যে %nটি প্রথম চেষ্টাতেই ঠিক।</numerusform>
            <numerusform>10টির মধ্যে %nটি প্রথম চেষ্টাতেই ঠিক।</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>ডানের তিনটি দণ্ডের একটিতে 1 থেকে 9-এর একটি সংখ্যা; সংখ্যার পাশে পরিসর, যাতে দণ্ডের ক্রম বলে পড়া না যায়</translatorcomment>
        <translation>ধাপ &amp;1: একটি দণ্ডে 1 থেকে 9 পর্যন্ত একটি সংখ্যা বসানো</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>ধাপ &amp;2: একটি দণ্ডে 1 থেকে 15 পর্যন্ত একটি সংখ্যা বসানো</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>ধাপ &amp;3: দণ্ডের মান পড়া</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>ধাপ &amp;4: ভিত্তি 16-এর অঙ্ক</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>ধাপ &amp;5: দণ্ডগুলোর মান যোগ করা</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>অনুশীলন(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>অনুশীলন থামাও(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>উত্তর(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>যাচাই করো(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>দেখিয়ে দাও(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>আবার অনুশীলন(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>পরের ধাপ(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>অনুশীলন</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>প্রশ্নে বলা দণ্ড</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>এখনো ঠিক হয়নি: এই উত্তরটি 0 থেকে 9 পর্যন্ত অঙ্ক আর A থেকে F পর্যন্ত অক্ষর দিয়ে লেখো।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1, যার মান %2; কিন্তু দণ্ড %3-এর মান %4।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1, যার মান %2; দণ্ডগুলোর যোগফল এর চেয়ে বেশি।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1, যার মান %2; দণ্ডগুলোর যোগফল এর চেয়ে কম।</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>এখনো ঠিক হয়নি: তুমি লিখেছ %1, যার মান %2; কিন্তু প্রশ্নে চাওয়া হয়েছে %3।</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 হলো শিশু অঙ্কের আগে যা লিখেছে: 0x বা &amp;H</translatorcomment>
        <translation>এখনো ঠিক হয়নি: %1-এর পরে অঙ্কগুলো লেখো।</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1টির মধ্যে %nটি প্রথম চেষ্টাতেই ঠিক।</numerusform>
            <numerusform>%1টির মধ্যে %nটি প্রথম চেষ্টাতেই ঠিক।</numerusform>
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
        <translation>দণ্ডে সংখ্যা বসানো</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>দণ্ডের মান পড়া</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>দণ্ডে ভিত্তি 16-এর অঙ্ক বসানো</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>ভিত্তি 16-এর অঙ্ক বলা</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>দণ্ডগুলোর মান যোগ করা</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>প্রশ্ন তৈরি করো(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>প্রশ্ন খোলো(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>প্রশ্ন তৈরি</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>শিরোনাম(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>প্রশ্নগুলো(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>ধরন(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>দণ্ড(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>সংখ্যা(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>অন্য যে দণ্ডগুলো অ্যাবাকাস আগে থেকে দেখায়(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>উত্তর ভিত্তি 16-এ(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>দণ্ডের নিচের অঙ্ক দেখাও(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>প্রশ্ন যোগ করো(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>মুছে ফেলো(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>উপরে সরাও(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>নিচে সরাও(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>চালিয়ে দেখো(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>শেয়ার করো(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>বন্ধ করো(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>প্রশ্ন শেয়ার করো</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>প্রশ্নের কোড(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>কোড কপি করো(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>লিংক(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>লিংক কপি করো(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>লিংকের QR কোড</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>এই প্রশ্নগুলোসহ পেজ সংরক্ষণ করো(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>কপি হয়েছে।</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>প্রশ্ন খোলো</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>প্রশ্নের কোড বা লিংক(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>শুরু করো(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>ফলাফল কপি করো(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>দণ্ডগুলোর নম্বর 1 থেকে 15 পর্যন্ত।</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>%1 থেকে %2 পর্যন্ত একটি সংখ্যা বেছে নাও।</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10 থেকে 15 পর্যন্ত (A থেকে F) একটি সংখ্যা বেছে নাও।</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>একটি দণ্ড 0 থেকে 15 দেখায়।</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>দণ্ড %1 দুবার লেখা হয়েছে।</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>যোগ করার জন্য দুই বা তার বেশি দণ্ড লেখো।</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>শিরোনামে বড়জোর %1টি অক্ষর থাকতে পারে।</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>শিরোনাম শুধু এক লাইনের লেখা হতে পারে।</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>আগে একটি প্রশ্ন যোগ করো।</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>একটি তালিকায় বড়জোর %1টি প্রশ্ন থাকতে পারে।</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel এই ধরনের প্রশ্ন চেনে না।</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>প্রশ্নের কোড, বা যে লিংকে কোডটি আছে, এখানে পেস্ট করো বা লেখো।</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>এই কোডটি অসম্পূর্ণ: পুরোটা কপি করো।</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>এই কোডে ভুল আছে: প্রতিটি অক্ষর আর অঙ্ক যাচাই করো।</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>এই কোডটি Korvinel-এর আরও নতুন সংস্করণে তৈরি: তোমার Korvinel আপডেট করো, অথবা তোমার শিক্ষকের কাছে লিংক চাও।</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>এই কোডটি খোলা যাচ্ছে না। %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>এই কোডের প্রশ্ন %1 খোলা যাচ্ছে না। %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>প্রশ্ন %1: উত্তর দেখানো হয়েছে।</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>প্রশ্ন %1: দণ্ডের নিচের অঙ্ক দেখা হয়েছে।</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>প্রশ্ন %1: %n বার চেষ্টা।</numerusform>
            <numerusform>প্রশ্ন %1: %n বার চেষ্টা।</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>পেজটি সংরক্ষণ হয়েছে।</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel-এর পেজ পড়া যায়নি, তাই কিছুই সংরক্ষণ হয়নি।</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>পেজটি সেখানে সংরক্ষণ করা যায়নি। অন্য ফোল্ডার বা নাম বেছে নাও।</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>প্রতিটি দণ্ড তার সংখ্যাসহ লেখো, যেমন: %1।</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>দণ্ড %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>যেমন: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>ঠিক! এই প্রশ্নে শুধু দণ্ড %1 গোনা হয়।</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>একটি সংখ্যা ভিত্তি 16-এ লেখা</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>ধাপ &amp;6: সংখ্যা ভিত্তি 16-এ লেখা</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>বাংলা বাঁ দিক থেকে ডান দিকে লেখা হয়</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>পড়ে শোনানো চালু আছে।</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>পড়ে শোনানো বন্ধ আছে।</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>একটি স্ক্রিন রিডার চলছে, তাই পড়ে শোনানো বন্ধ থাকবে।</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>এই কম্পিউটারে %1 ভাষার কোনো কণ্ঠ নেই।</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>পড়ো(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>আবার(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>প্রোগ্রাম বন্ধ হওয়ার আগে বিদায়ের কথা</translatorcomment>
        <translation>আবার দেখা হবে!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>স্ক্রিন রিডার পড়ে: এই দণ্ডের উপরের দুটি গুটির কয়টি মাঝের আড়কাঠির কাছে। সংখ্যা 0-9 অঙ্কেই থাকে; বাংলায় সংখ্যার সঙ্গে শব্দের রূপ বদলায় না, তাই দুই রূপ একই</translatorcomment>
        <translation>
            <numerusform>উপরের 2টি গুটির %nটি আড়কাঠির কাছে</numerusform>
            <numerusform>উপরের 2টি গুটির %nটি আড়কাঠির কাছে</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>স্ক্রিন রিডার পড়ে: এই দণ্ডের নিচের পাঁচটি গুটির কয়টি আড়কাঠির কাছে</translatorcomment>
        <translation>
            <numerusform>নিচের 5টি গুটির %nটি আড়কাঠির কাছে</numerusform>
            <numerusform>নিচের 5টি গুটির %nটি আড়কাঠির কাছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>গুটির বোতামের ইঙ্গিত (মাউস রাখলে দেখা যায়); %1 হলো 5 বা 1, %2 দণ্ডের ক্রম</translatorcomment>
        <translation>দণ্ড %2-এ (ডান দিক থেকে গুনে) %1 মানের একটি গুটি সরে: আড়কাঠির দিকে, তারপর আগের জায়গায়</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>গুটির বোতাম চাপার পরের বাক্য: %1 «আড়কাঠির কাছে কয়টি গুটি» বাক্যটি, %2 দণ্ডের ক্রম, %3 দণ্ডের নিচের অঙ্ক</translatorcomment>
        <translation>%1, দণ্ড %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>ভিত্তি 16-তে গুটির বোতাম চাপা: %1 সেই বাক্য, %2 «ভিত্তি 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«ফল দেখাও» চাপার পরে পড়া হয়</translatorcomment>
        <translation>দণ্ডের নিচের অঙ্ক দেখা যাচ্ছে</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«ফল লুকাও» চাপার পরে পড়া হয়</translatorcomment>
        <translation>দণ্ডের নিচের অঙ্ক লুকানো আছে</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>ভিত্তি বদলানোর পরে পড়া হয়: %1 «ভিত্তি 10» বা «ভিত্তি 16», %2 ঘরের সংখ্যা</translatorcomment>
        <translation>%1, যোগফল %2</translation>
    </message>
</context>
</TS>
