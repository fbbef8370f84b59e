import {post, provide, send, toast} from './kit.js';

const paidCode = '0';
const weChatCancelledCode = '-2';

// Has the application take the payment of an order. `onPaid` runs once the server has confirmed it.
export function pay(order, onPaid) {
  const {ordersn, prepayid, noncestr, sign, timestamp, alipay} = order;
  provide({
    CancePayStatus: () => toast('已取消支付'),
    async showPayStatus(code) {
      if (code !== paidCode) return toast(code === weChatCancelledCode ? '已取消支付' : '支付失败，请重试');
      await post('confirm_payment', {ordersn});
      toast('支付成功');
      await onPaid();
    },
  });
  const layer_title = encodeURI(`需支付 ¥${order.price}`);
  send(`paydata:${JSON.stringify({ordersn, prepayid, noncestr, sign, timestamp, alipay, layer_title})}`);
}
