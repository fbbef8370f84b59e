// Chooses the page for the address. Most draw their own header, because the application gives them no bar.
import * as account from './account.js';
import * as community from './community.js';
import * as courses from './courses.js';
import {empty, header, html, provide, route, show, toast} from './kit.js';
import * as shop from './shop.js';

const pages = {
  'needquan': community.feed,
  'encyclopedias': community.feed,
  'infodetail': community.article,
  'article.php': community.article,
  'commdetail': community.postThread,
  'ncommdetail': community.postThread,
  'quan': community.enterprise,
  'ownpublish': community.ownPosts,
  'ownreply': community.ownComments,
  'share.php': community.sharedEntry,

  'courses': courses.byAge,
  'competitive': courses.selected,
  'competlist': courses.purchased,
  'contentdetail': courses.purchase,

  'needallpoint': shop.pointsTab,
  'treasure': shop.pointsTab,
  'cinfolist': shop.pointsTab,
  'infolist': shop.allGoods,
  'goods.php': shop.goodsDetail,
  'cart.php': shop.cart,
  'order.php': shop.orders,
  'coupon.php': shop.coupons,

  'daily_signin': account.dailySignIn,
  'points_earn.html': account.points,
  'transition': account.storedValue,
  'ownheartlan': account.cards,
  'notice.html': account.notices,
  'about.html': account.about,
};

// Pages with nothing to list: title, emoji and text. Those of the first table get the application's title bar.
const underTitleBar = {
  'ticket': ['我的票券', '🎫', '还没有票券'],
  'shipping_address.php': ['收货地址', '🏡', '还没有收货地址'],
  'wxhb.html': ['微信红包', '🧧', '今天的红包已经发完啦'],
  'monthly.php': ['成长手册', '📖', '成长手册正在准备中'],
  'notice_detail.html': ['消息详情', '💌', '这条消息已经过期'],
  'wechat_share.html': ['官方微信公众号', '🐬', '在微信里搜索“云豚乐园”'],
};

const withOwnHeader = {
  'ownreplyme': ['回复我的', '💬', '还没有新的回复'],
  'ownlikeme': ['赞我的', '💖', '还没有新的赞'],
  'ownqreplyme': ['回复我的', '💬', '还没有新的回复'],
  'ownqlikeme': ['赞我的', '💖', '还没有新的赞'],
  'ownqreply': ['我的回复', '💬', '还没有回复过别人'],
  'ownqpublish': ['我的发布', '📷', '还没有发布过内容'],
  'attention': ['我的关注', '👀', '还没有关注的人'],
  'comminfo': ['企业信息', '🏫', '还没有企业介绍'],
  'cardlist': ['我的卡片', '🃏', '还没有卡片'],
  'cardinfo': ['卡片详情', '🃏', '还没有卡片'],
  'cardmaster': ['卡片达人', '🏅', '榜单还没有公布'],
  'playgame': ['亲子游戏', '🎲', '新游戏正在准备中'],
  'activitylist': ['活动', '🎪', '近期没有活动'],
  'activitydetail': ['活动详情', '🎪', '活动已经结束'],
  'allusedpoint': ['积分明细', '⭐', '还没有积分记录'],
};

function plainPage() {
  const titled = underTitleBar[route()];
  const [title, emoji, text] = titled ?? withOwnHeader[route()] ?? ['云豚乐园', '🐬', '精彩内容正在准备中'];
  document.title = title;
  show(html`${!titled && header(title)}${empty(emoji, text)}`);
}

async function render() {
  try {
    await (pages[route()] ?? plainPage)();
  } catch (error) {
    show(empty('🐬', error.message, html`
      <button class="pill" data-do="reload">再试一次</button><button class="pill plain" data-do="back">返回</button>`));
  }
}

PageBridge.setCallDelay(100);
provide({shownotice: text => toast(decodeURIComponent(escape(text)))});
addEventListener('hashchange', () => {
  scrollTo(0, 0);
  render();
});
render();
