// The pages of the personal centre.
import {empty, field, get, header, heading, html, onTap, post, provide, root, show, toast} from './kit.js';

const week = [1, 2, 3, 4, 5, 6, 7];

const task = (emoji, title, about, command) => html`
  <div class="row" data-send="${command}"><i class="avatar">${emoji}</i><div><h3>${title}</h3><p>${about}</p></div><i class="more"></i></div>`;

export async function dailySignIn() {
  const {signedIn, daysInARow, signInPoints, points} = await get('profile');
  // A full week stays on show for the rest of its last day.
  const done = signedIn ? (daysInARow - 1) % week.length + 1 : daysInARow % week.length;
  onTap({
    async signIn() {
      toast(`签到成功，积分+${await post('sign_in')}`);
      await dailySignIn();
    },
  });
  show(html`
    ${header('签到有奖')}
    <div class="stage">
      <i>🐬</i><h3>${daysInARow ? `已连续签到 ${daysInARow} 天` : '今天还没有签到哦'}</h3><p>现有 ${points} 积分</p>
      <ol class="week">${week.map(day => html`
        <li class="${day <= done && 'on'}"><b>${day <= done ? '✓' : `+${signInPoints}`}</b>第${day}天</li>`)}</ol>
      <button class="pill big" data-do="signIn" ${signedIn && 'disabled'}>${signedIn ? '今日已签到' : '立即签到'}</button>
    </div>
    <div class="card">
      ${task('📣', '分享到朋友圈', '邀请好友一起来', `signin_share_note:${field('我和宝贝在云豚乐园签到啦')},${root}html/about.html`)}
      ${task('🧧', '微信红包', '绑定微信即可查看', 'wxhb:')}
    </div>`);
}

export async function points() {
  const profile = await get('profile');
  provide({bind_wx: points});
  show(html`
    ${header('我的积分')}
    <div class="banner">
      <div><p>可用积分</p><h3 class="figure">${profile.points}</h3></div>
      <button class="pill white" data-open="html/#/daily_signin">${profile.signedIn ? '今日已签到' : '签到领积分'}</button>
    </div>
    ${heading('赚积分')}
    <div class="card">
      ${task('📺', '看视频、听故事', '认真学习就有积分', 'redirect:98,,,')}
      ${task('🎁', '打开每日宝盒', '每天都有小惊喜', 'backhk:')}
    </div>
    ${heading('完善账号')}
    <div class="card">
      ${task('👩', '个人资料', '让大家认识你', 'personalinfo')}
      ${task('👶', '宝宝资料', '推荐更合适的内容', 'babyinfo')}
      ${!profile.weChat && task('💬', '绑定微信', '下次登录更方便', 'wxbind:')}
    </div>`);
}

export async function storedValue() {
  const profile = await get('profile');
  show(html`
    ${header('我的储值')}
    <div class="banner blue"><div><p>剩余点数</p><h3 class="figure">${profile.storedValue}</h3></div><i>💳</i></div>
    ${profile.registered ? html`<div class="card">${task('🎫', '绑定储值卡', '输入卡号和密码即可充值', 'bindcard:')}</div>`
                         : html`<div class="card quiet">登录后可以绑定储值卡</div>`}`);
}

export async function cards() {
  const list = await get('cards');
  show(html`${header('我的心语')}${list.length ? html`<div class="grid">${list.map(card => html`
    <div class="tile goods" data-card="${card.id}" data-send="editxiaoyu:${card.id}">
      ${card.picture && html`<img src="${card.picture}" alt="">`}<p class="lines">${card.title}</p>
      <footer><button class="pill">编辑</button>
        ${card.picture && html`<button class="pill plain" data-send="picsave:${location.origin}${card.picture}">保存</button>`}</footer>
    </div>`)}</div>` : empty('💌', '还没有心语卡片')}`);
}

export function notices() {
  show(html`<div class="card"><div class="row"><i class="avatar">🐬</i>
    <div><h3>欢迎来到云豚乐园</h3><p>看动画、听故事、做手工，每天陪宝贝十分钟，一起慢慢长大。</p></div></div></div>`);
}

export function about() {
  show(html`
    <div class="stage"><i>🐬</i><h3>云豚乐园</h3><p>玩乐中学习，笑声中成长</p></div>
    <div class="card post"><p>云豚乐园为六岁以下的宝贝和家人准备了视频课程、儿歌故事和育儿文章。愿每一次打开，都是一段好好陪伴的时光。</p></div>
    <div class="card">${task('💬', '关注我们', '打开微信，搜索“云豚乐园”', 'openWx')}</div>`);
}
