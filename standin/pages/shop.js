// The points tab and the shop behind it.
import {shopRow} from './courses.js';
import {empty, get, goBack, header, heading, html, onTap, open, post, provide, query, route, send, show, toast} from './kit.js';
import {pay} from './payment.js';

const orderList = 'order.php?flag=order_list';
const cost = thing => html`<b class="price">${thing.points ? html`${thing.points}<small> 积分</small>` : `¥${thing.price}`}</b>`;

const goodsGrid = list => html`<div class="grid">${list.map(goods => html`
  <div class="tile goods" data-goods="${goods.id}" data-open="goods.php?flag=goods_detail&id=${goods.id}">
    <img src="${goods.picture}" alt=""><h3>${goods.title}</h3><footer>${cost(goods)}<span class="tag">${goods.tag}</span></footer>
  </div>`)}</div>`;

const couponRow = (coupon, right) => html`
  <div class="row"><img src="${coupon.picture}" alt=""><div><h3>${coupon.title}</h3><p>${coupon.about}</p></div>${right}</div>`;

function couponOffers(profile, refresh) {
  onTap({
    async takeCoupon({id}) {
      await post('take_coupon', {coupon_id: id});
      toast('已放入我的优惠券');
      await refresh();
    },
  });
  return html`${heading('积分换好券')}<div class="card">${profile.coupons.filter(coupon => coupon.offered).map(coupon =>
    couponRow(coupon, html`<button class="pill plain" data-do="takeCoupon" data-id="${coupon.id}">${
      coupon.points ? `${coupon.points}积分` : '领取'}</button>`))}</div>`;
}

const pointsSection = ({profile, goods}) => html`
  <div class="banner">
    <div><p>我的积分</p><h3 class="figure" id="points">${profile.points}</h3></div>
    <button class="pill white" data-open="html/#/daily_signin">${profile.signedIn ? '今日已签到' : '签到领积分'}</button>
  </div>
  <nav class="card">
    <a data-open="html/points_earn.html"><i>⭐</i>赚积分</a><a data-open="coupon.php?flag=list"><i>🎫</i>优惠券</a>
    <a data-open="${orderList}"><i>📦</i>我的订单</a><a data-open="html/#/infolist"><i>🎁</i>全部商品</a>
  </nav>
  ${heading('全积分兑换', '不花一分钱')}${goodsGrid(goods.filter(item => item.points))}`;

const boxSection = ({profile}, refresh) => html`
  <div class="stage">
    <i>${profile.boxClaimed ? '🎉' : '🎁'}</i><h3>每日惊喜宝盒</h3><p>每天打开一次，现有 ${profile.points} 积分</p>
    <button class="pill big" data-do="openBox" ${profile.boxClaimed && 'disabled'}>${profile.boxClaimed ? '明天再来' : '打开宝盒'}</button>
  </div>
  ${couponOffers(profile, refresh)}`;

function selectedSection({goods, courses, tag, menuOpen}) {
  const onSale = goods.filter(item => item.price);
  const tags = ['', ...new Set(onSale.map(item => item.tag))];
  return html`
    <div class="banner green"><div><h3>云豚优选</h3><p>爸爸妈妈放心，宝贝喜欢</p></div><i>🧸</i></div>
    ${heading(tag || '优选好物')}${goodsGrid(onSale.filter(item => !tag || item.tag === tag))}
    ${heading('优选课程')}<div class="card">${courses.filter(course => course.shelf === 'paid').map(shopRow)}</div>
    ${menuOpen && html`<div class="drawer" data-do="filter" data-tag="${tag}"><menu>${tags.map(name => html`
      <button class="${name === tag && 'on'}" data-do="filter" data-tag="${name}">${name || '全部'}</button>`)}</menu></div>`}`;
}

// The application's bar names the sections by their place in this list.
const sections = [['needallpoint', pointsSection], ['cinfolist', selectedSection], ['treasure', boxSection]];
const selectedIndex = 1;

export function pointsTab() {
  const state = {section: sections.findIndex(([name]) => name === route()), tag: '', menuOpen: false};

  function update(change) {
    Object.assign(state, change);
    const [name, draw] = sections[state.section];
    if (state.profile) show(html`<div id="${name}">${draw(state, refresh)}</div>`);
  }

  async function refresh() {
    const [profile, goods, courses] = await Promise.all(['profile', 'goods', 'courses'].map(name => get(name)));
    update({profile, goods, courses});
  }

  function letway(index) {
    if (!sections[index]) return;
    if (Number(index) !== state.section) scrollTo(0, 0);
    update({section: Number(index), menuOpen: false});
    send(`MenuVisible:${state.section === selectedIndex ? 1 : 0}`);
  }

  provide({
    letway,
    refreshcheck: refresh,
    cartmore: () => letway(selectedIndex),
    showicon: () => update({menuOpen: !state.menuOpen}),
  });
  onTap({
    filter: ({tag}) => update({tag, menuOpen: false}),
    async openBox() {
      toast(await post('open_box') ? '积分已到账' : '今天已经打开过啦');
      await refresh();
    },
  });
  return refresh();
}

export async function allGoods() {
  show(html`${heading('全部商品')}${goodsGrid(await get('goods'))}`);
}

export async function goodsDetail() {
  const id = query().get('id');
  const goods = (await get('goods')).find(item => item.id === id);
  if (!goods) throw new Error('商品已经下架');
  onTap({leave: () => goBack('backhk:')});
  provide({
    async add2cart() {
      await post('add_to_cart', {id});
      toast('已加入购物车');
    },
    async add2buy() {
      const order = await post('order_goods', {id});
      if (order.price) pay(order, () => open(orderList));
      else open(orderList);
    },
  });
  show(html`
    ${header('商品详情', html`<button data-open="cart.php?flag=list">购物车</button>`, 'leave')}
    <img class="cover" src="${goods.picture}" alt="">
    <section>${cost(goods)}<h3 class="title">${goods.title}</h3><p>${goods.about}</p>
      <span class="tag">${goods.tag}</span> <span class="tag">包邮</span></section>`);
}

export async function cart() {
  const lines = (await get('goods')).filter(goods => goods.inCart);
  const total = lines.reduce((sum, goods) => sum + goods.price * goods.inCart, 0);
  onTap({
    change: ({action, id}) => post(action, {id}).then(cart),
    async checkOut() {
      const order = await post('order_cart');
      show(html`${header('购物车')}${empty('🧾', '订单已提交', html`<button class="pill" data-open="${orderList}">查看订单</button>`)}`);
      pay(order, () => open(orderList));
    },
  });
  const step = (goods, action, sign) => html`<button data-do="change" data-action="${action}" data-id="${goods.id}">${sign}</button>`;
  show(html`${header('购物车')}${lines.length ? html`
    <div class="card above-dock">${lines.map(goods => html`
      <div class="row"><img src="${goods.picture}" alt=""><div><h3>${goods.title}</h3>${cost(goods)}</div>
        <span class="stepper">${step(goods, 'take_from_cart', '−')}${goods.inCart}${step(goods, 'add_to_cart', '+')}</span></div>`)}</div>
    <div class="dock"><span>合计 ${cost({price: total})}</span><button class="pill big" data-do="checkOut">去结算</button></div>`
    : empty('🛒', '购物车还是空的', html`<button id="more" class="pill" data-send="cartmore:">去逛逛</button>`)}`);
}

export async function orders() {
  const list = await get('orders');
  const states = {waitSend: '待发货', done: '已完成'};
  onTap({pay: ({id}) => pay(list.find(order => order.id === id), orders)});
  show(html`${header('我的订单')}${list.length ? html`<div class="card">${list.map(order => html`
    <div class="row"><img src="${order.picture}" alt="">
      <div><h3>${order.title}</h3><p>${order.date} · 单号 ${order.id}</p>${cost(order)}</div>
      ${order.status === 'waitPay' ? html`<button class="pill" data-do="pay" data-id="${order.id}">去支付</button>`
                                   : html`<span class="hint">${states[order.status]}</span>`}
    </div>`)}</div>` : empty('📦', '还没有订单')}`);
}

export async function coupons() {
  const profile = await get('profile');
  const owned = profile.coupons.filter(coupon => coupon.owned);
  show(html`
    ${owned.length ? html`<div class="card">${owned.map(coupon => couponRow(coupon, html`<b class="price">×${coupon.owned}</b>`))}</div>`
                   : html`<div class="card quiet">还没有优惠券</div>`}
    ${couponOffers(profile, coupons)}`);
}
