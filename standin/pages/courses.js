// The course tabs, the list of bought courses and the purchase page.
import {empty, field, get, header, heading, html, onTap, post, provide, query, root, send, show} from './kit.js';
import {pay} from './payment.js';

const onShelf = (courses, shelf) => courses.filter(course => course.shelf === shelf);
const openPaid = course => `${course.audio ? 'buy_listen' : 'buy_video'}:cid:${course.id},type_id:${course.id}`;
const summary = course => `${course.audio ? '音频' : '视频'} · 共${course.episodes.length}集`;

const courseRow = (course, tap) => html`
  <div class="row" data-course="${course.id}" ${tap}>
    <img class="large" src="${course.picture}" alt="">
    <div>
      <h3>${course.title}</h3><p>${course.about}</p>
      <footer><span class="tag">${summary(course)}</span>
        ${course.bought ? html`<b class="owned">已购买</b>` : html`<b class="price">¥${course.price}</b>`}</footer>
    </div>
  </div>`;

const paidRow = course => courseRow(course, html`data-send="${openPaid(course)}"`);

// A course that is opened from the shop offers no purchase of its own, so the shop leads to the purchase page.
export const shopRow = course =>
  course.bought ? paidRow(course) : courseRow(course, html`data-open="html/#/contentDetail?cid=${course.id}"`);

// A resident page draws itself again whenever its tab comes back.
function resident(draw) {
  const refresh = async () => show(draw(await get('courses')));
  provide({refreshcheck: refresh});
  return refresh();
}

const videoTile = course => html`
  <div class="tile" data-course="${course.id}" data-send="fnkc:${course.id},0">
    <figure><img src="${course.episodes[0].picture}" alt=""><figcaption>共${course.episodes.length}集</figcaption></figure>
    <h3>${course.title}</h3><p>${course.plays}次播放</p>
  </div>`;

const videoRow = course => html`
  <div class="row" data-course="${course.id}" data-send="fnkc:${course.id},0">
    <img src="${course.picture}" alt="">
    <div><h3>${course.title}</h3><p>${course.about}</p></div><i class="more"></i>
  </div>`;

export const byAge = () => resident(courses => html`
  ${onShelf(courses, 'cartoon').map(course => html`
    <div class="feature" data-course="${course.id}" data-send="fnkc:${course.id},0">
      <img src="${course.episodes[0].picture}" alt="">
      <div><div><h3>${course.title}</h3><p>动画 · 更新至第${course.episodes.length}集</p></div><button class="pill">去看看</button></div>
    </div>`)}
  ${heading('主题课程', '适合 3–6 岁')}
  <div class="grid">${onShelf(courses, 'theme').map(videoTile)}</div>
  ${heading('亲子乐园', '适合 0–3 岁')}
  <div class="card">${onShelf(courses, 'family').map(videoRow)}</div>`);

export const selected = () => resident(courses => {
  const paid = onShelf(courses, 'paid').sort((a, b) => a.bought - b.bought);
  const samples = paid.filter(course => !course.audio).flatMap(course => course.episodes.filter(episode => episode.free));
  return html`
    <div class="banner blue"><div><h3>精品好课</h3><p>每门课程前两集免费体验</p></div><i>🎓</i></div>
    ${heading('为宝贝精选')}
    <div class="card">${paid.map(paidRow)}</div>
    ${heading('免费试看')}
    <div class="grid">${samples.map(episode => html`
      <div class="tile" data-send="video:url:${location.origin}${episode.media}">
        <figure class="playable"><img src="${episode.picture}" alt=""></figure><h3>${episode.title}</h3>
      </div>`)}</div>`;
});

export const purchased = () => resident(courses => {
  const bought = onShelf(courses, 'paid').filter(course => course.bought);
  const others = onShelf(courses, 'paid').filter(course => !course.bought);
  return html`
    ${header('已购课程')}
    ${bought.length ? html`<div class="card">${bought.map(paidRow)}</div>` : empty('🎒', '还没有购买课程')}
    ${others.length > 0 && html`${heading('更多好课')}<div class="card">${others.map(paidRow)}</div>`}`;
});

function episodeRow(course, episode) {
  const play = course.audio ? `audioPlay:${course.id}` : `videoPlay:${location.origin}${episode.media}`;
  // The application plays an album from its first sound.
  const playable = episode.free && (!course.audio || episode === course.episodes[0]);
  return html`
    <div class="row">
      <img class="wide" src="${episode.picture}" alt=""><div><h3>${episode.title}</h3></div>
      ${playable ? html`<button class="pill plain" data-send="${play}">${course.audio ? '试听' : '试看'}</button>`
                 : !course.bought && html`<span class="hint">${episode.free ? '免费' : '🔒'}</span>`}
    </div>`;
}

export async function purchase() {
  const course = await get('course', {id: query().get('cid')});
  onTap({
    buy: async () => pay(await post('order_course', {id: course.id}), purchase),
    share: () => send(`share:${course.id},,${root}share.php?id=${course.id},${field(course.title)},${field(course.about)}`),
  });
  show(html`
    ${header('课程详情', html`<button data-do="share">分享</button>`)}
    <img class="cover" src="${course.episodes[0].picture}" alt="">
    <section><h3 class="title">${course.title}</h3><p>${course.about}</p>
      <span class="tag">${summary(course)}</span> <span class="tag">永久有效</span></section>
    ${heading('课程目录')}
    <div class="card above-dock">${course.episodes.map(episode => episodeRow(course, episode))}</div>
    <div class="dock">${course.bought
      ? html`<b class="owned">已购买</b><button id="learn" class="pill big" data-send="${openPaid(course)}">开始学习</button>`
      : html`<b class="price">¥${course.price}</b><button class="pill big" data-do="buy">立即购买</button>`}</div>`);
}
