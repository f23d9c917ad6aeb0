#include "LiberacaoFechamento.h"
#include "FormasPagamentoEncerramento.h"

#include "clients/AcessoCliente.h"
#include "pdv/CabecalhoPedido.h"
#include "pdv/encerramento/GradeRentabilidade.h"
#include "registers/AcessoCadastros.h"
#include "security/Alcada.h"
#include "security/SenhaLiberacao.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

using shell::TipoMensagem;

const QString CrLf = QStringLiteral("\r\n");
// FORPGTO.CODFORMA: a list written without separators is read in pairs.
constexpr int LarguraCodForma = 2;

// Delphi's %8.2f with the decimal comma.
QString fixo(const Decimal &valor, int largura)
{
    return valor.texto(2, QLatin1Char(',')).rightJustified(largura, QLatin1Char(' '));
}

// A number as FloatToStr writes it: no trailing zeros, the decimal comma.
QString simples(const Decimal &valor)
{
    return valor.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString esq(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '));
}

// An amount counts as taken from its thousandths on.
bool usado(const Decimal &valor)
{
    return (valor * Decimal(1000)).parteInteira() > 0;
}

} // namespace

QString FMotivoDaAba(AbaLiberacao aba)
{
    switch (aba) {
    case AbaLiberacao::Receber:
        return kMotivoLiberacaoCredito;
    case AbaLiberacao::Proposta:
        return kMotivoLiberacaoProposta;
    case AbaLiberacao::Encerramento:
        break;
    }
    return kMotivoLiberacaoEncerramento;
}

RequisicaoAba &LiberacoesFechamento::aba(AbaLiberacao a)
{
    return a == AbaLiberacao::Receber ? receber : a == AbaLiberacao::Proposta ? proposta : encerramento;
}

const RequisicaoAba &LiberacoesFechamento::aba(AbaLiberacao a) const
{
    return a == AbaLiberacao::Receber ? receber : a == AbaLiberacao::Proposta ? proposta : encerramento;
}

void LiberacoesFechamento::PLimpa()
{
    const QString filial = codEmpresa;
    *this = {};
    codEmpresa = filial;
}

ConsultaLiberacaoRemota ChecaLibRemota(db::Conexao &conexao, LiberacoesFechamento &estado, AbaLiberacao aba,
                                       const QString &senhaDigitada)
{
    if (!estado.ChecaLiberacao)
        return {};
    estado.ChecaLiberacao = false;
    if (!senhaDigitada.isEmpty() && seguranca::FConfereSenhaLiberacao(conexao, senhaDigitada))
        return {};
    RequisicaoAba &r = estado.aba(aba);
    if (!r.pedida())
        return {};
    const ConsultaLiberacaoRemota c = pdv::ChecaLibRemota(conexao, r.pedido);
    if (c.aprovada) {
        r.aprovada = true;
        estado.CodSenhaRequisicao.clear();
        estado.ChecaLiberacao = true;
    }
    return c;
}

SaidaSenhaLiberacao SenhaLibExit2(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senha,
                                  bool visivel)
{
    SaidaSenhaLiberacao s;
    estado.ChecaLiberacao = true;
    s.mensagemRemota = ChecaLibRemota(conexao, estado, AbaLiberacao::Encerramento, senha).mensagem;
    const bool aprovada = estado.encerramento.aprovada;
    if (!visivel || (senha.isEmpty() && !aprovada)) {
        s.guarda = true;
        return s;
    }
    if (!aprovada && !seguranca::FConfereSenhaLiberacao(conexao, senha)) {
        static_cast<shell::Recusa &>(s) =
            shell::Recusa::de(shell::kMsgSenhaInvalida, QStringLiteral("SenhaLib"), TipoMensagem::Informacao)
                .limpando();
        return s;
    }
    s.liberada = true;
    return s;
}

SaidaSenhaLiberacao PSenhaLibRec(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senha)
{
    SaidaSenhaLiberacao s;
    estado.ChecaLiberacao = true;
    s.mensagemRemota = ChecaLibRemota(conexao, estado, AbaLiberacao::Receber, senha).mensagem;
    if (!estado.receber.aprovada && !seguranca::FConfereSenhaLiberacao(conexao, senha)) {
        static_cast<shell::Recusa &>(s) =
            shell::Recusa::de(shell::kMsgSenhaInvalida, QStringLiteral("SenhaLibRec"),
                              TipoMensagem::Informacao)
                .limpando();
        return s;
    }
    s.liberada = true;
    return s;
}

PedidoLiberacao BtLiberacaoClick(db::Conexao &conexao, LiberacoesFechamento &estado, AbaLiberacao aba,
                                 const QString &senhaDigitada,
                                 const std::function<QString(int codigo)> &montaDados)
{
    PedidoLiberacao p;
    RequisicaoAba &r = estado.aba(aba);
    if (r.pedida()) {
        static_cast<shell::Recusa &>(p) = shell::Recusa::de(
            aba == AbaLiberacao::Proposta ? kMsgLiberacaoJaSolicitadaPonto : kMsgLiberacaoJaSolicitada, {},
            TipoMensagem::Informacao);
        return p;
    }
    estado.ChecaLiberacao = true;
    estado.CodSenhaRequisicao = FMotivoDaAba(aba);
    try {
        r.pedido = PValidaSenhaMotivo(conexao, estado.codEmpresa, estado.CodSenhaRequisicao, montaDados);
    } catch (const shell::ErroNegocio &e) {
        estado.ChecaLiberacao = false;
        static_cast<shell::Recusa &>(p) = shell::Recusa::de(e.texto(), {}, TipoMensagem::Erro);
        return p;
    }
    r.aprovada = false;
    estado.NumeroLiberacao = r.pedido.chave->codigo;
    p.rotulo = FTextoCodigoLiberacao(r.pedido);
    p.consulta = ChecaLibRemota(conexao, estado, aba, senhaDigitada);
    return p;
}

QString FCodSenhaRequisicao(db::Conexao &conexao, const LiberacoesFechamento &estado)
{
    for (const RequisicaoAba *r : {&estado.encerramento, &estado.receber, &estado.proposta})
        if (r->pedida() && r->pedido.chave->codigo == estado.NumeroLiberacao)
            return seguranca::FStatusLiberacao(conexao, *r->pedido.chave, r->pedido.motivo) ==
                           seguranca::StatusLiberacao::Inexistente
                       ? QString()
                       : r->pedido.motivo;
    return {};
}

bool FLimiteCreditoLiberado(db::Conexao &conexao, LiberacoesFechamento &estado, const QString &senhaRec)
{
    if (!estado.VerificaLimite)
        return true;
    if (estado.receber.pedida()) {
        estado.ChecaLiberacao = true;
        ChecaLibRemota(conexao, estado, AbaLiberacao::Receber, senhaRec);
    }
    return estado.receber.aprovada ||
           (!senhaRec.isEmpty() && seguranca::FConfereSenhaLiberacao(conexao, senhaRec));
}

shell::Recusa FConfereGerenteAlcada(db::Conexao &conexao, const QString &usuario)
{
    if (seguranca::FCredenciaisDoUsuario(conexao, usuario).ehGerente())
        return {};
    return shell::Recusa::de(kMsgNaoGerenteFechamento, {}, TipoMensagem::Informacao);
}

void PLiberaPorSupervisor(LiberacoesFechamento &estado)
{
    estado.VerificaLimite = false;
}

AbertoCliente FAbertoCliente(db::Conexao &conexao, const QString &codCliente, const QDate &dataMovimento)
{
    AbertoCliente a;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
                 "COALESCE(VALORDEVOL, 0) AS VALORABERTO, DT_VENCIMENTO FROM DOCUREC WHERE "
                 "CODCLIENTE = :PCODCLIENTE AND SITUACAO IN ('1', '3', '5')"),
             {{QStringLiteral("PCODCLIENTE"), codCliente}})) {
        const Decimal v = l.decimal(u"VALORABERTO");
        a.valorAberto += v;
        const QDate venc = l.data(u"DT_VENCIMENTO");
        if (venc.isValid() && venc < dataMovimento)
            a.totalAtraso += v;
    }
    return a;
}

QString FMontaDadosRequis(const DadosRequisicaoFechamento &d)
{
    const auto valor = [](const char *rotulo, const QString &texto) {
        return QString::fromUtf8(rotulo) + QStringLiteral("    ") + esq(texto, 10);
    };
    const auto proposta = [](const char *rotulo, const QString &texto) {
        return QString::fromUtf8(rotulo) + texto.rightJustified(10, QLatin1Char(' ')) + QLatin1Char(' ');
    };
    QStringList l;
    l << QStringLiteral("Pedido......: ") + seguranca::FCodigoLiberacaoTexto(d.pedido.codigo);
    l << QStringLiteral("Usuário.....: ") + d.pedido.usuario << QString();
    seguranca::PLinhasPedidoRequisicao(l, d.pedido);
    seguranca::PLinhasItensRequisicao(l, d.pedido, false);
    l << QString();
    l << QStringLiteral("Desconto Vlr...:") + QStringLiteral("        ") + fixo(d.valorDesconto, 8);
    l << QStringLiteral("% Desconto.....:") + QStringLiteral("        ") + fixo(d.percDesconto, 8);
    l << QString();
    l << QStringLiteral("Prazo.......:           ") + esq(d.codPrazo, 3) + QLatin1Char(' ') +
             esq(d.descricaoPrazo, 30);
    l << valor("Vlr. receber.......:", d.valorRec);
    if (d.limiteCredito)
        l << valor("Limite de Crédito .:", simples(*d.limiteCredito));
    l << valor("Valor em Aberto....:", simples(d.valorAberto));
    l << valor("Disponível.........:", simples(d.limiteCredito.value_or(Decimal()) - d.valorAberto));
    l << valor("Total em Atraso....:", simples(d.totalAtraso)) << QString();
    l << QStringLiteral("Proposta:") << QString();
    l << proposta("Vlr. Proposta......: ", d.vlrProposta);
    l << proposta("Vlr. Pedido........: ", d.vlrPedido);
    l << proposta("Vlr. Diferença.....: ", d.vlrDiferenca);
    l << proposta("Desconto ..........: ", d.percDescontoProposta) << QString();
    return l.join(CrLf);
}

seguranca::DadosRequisicaoVenda FDadosRequisicaoPedido(db::Conexao &conexao, const QString &usuario,
                                                       const DadosEncerramento &dados, int codigo)
{
    seguranca::DadosRequisicaoVenda d;
    const CabecalhoPedido &cab = dados.pedido.cabecalho;
    d.codigo = codigo;
    d.usuario = usuario;
    d.codVendedor = cab.codVendedor.trimmed();
    if (!d.codVendedor.isEmpty())
        d.nomeVendedor = shell::nomePorCodigo(conexao, shell::pesquisaVendedores(), d.codVendedor);
    d.codTVenda = cab.codTVenda.trimmed();
    if (!d.codTVenda.isEmpty()) {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM TIPOVENDA WHERE CODTVENDA = :C"),
                              {{QStringLiteral("C"), d.codTVenda}});
        if (!r.vazio())
            d.descTVenda = r.primeira().texto(u"DESCRICAO").trimmed();
    }
    d.dataPedido = cab.dataPedido.isValid() ? cab.dataPedido.toString(QStringLiteral("dd/MM/yy")) : QString();
    d.codCliente = dados.codCliente.trimmed();
    d.nomeCliente = dados.nomeCliente;
    for (const ItemPedido &i : dados.pedido.itens)
        if (!i.codProd.trimmed().isEmpty())
            d.itens.push_back(
                {i.codProd, i.descricao, i.unidade, i.textoGrade,
                 shell::FFormataNumero(QStringLiteral("###,###,##0.000"), i.quantidade).trimmed(),
                 shell::FFormataNumero(QStringLiteral("###,###,##0.00"), i.precoUnit).trimmed(),
                 shell::FFormataNumero(QStringLiteral("###,###,##0.00"), i.total()).trimmed(), i.referencia,
                 Decimal()});
    d.totalGeral = shell::FFormataNumero(QStringLiteral("###,###,##0.00"), dados.totalVenda).trimmed();
    return d;
}

QString FMontaDadosRequisVenda(db::Conexao &conexao, const shell::Sessao &sessao,
                               const DadosEncerramento &dados, const EstadoEncerramento &estado,
                               const PedidoAEncerrar &pedido, int codigo)
{
    seguranca::DadosRequisicaoVenda d = FDadosRequisicaoPedido(conexao, sessao.UsuarioAtual, dados, codigo);
    d.valorDesconto = estado.Desconto;
    d.percDesconto = dados.pedido.percDescontoVenda;
    d.rentabilidade =
        FRentabilidadeDaRequisicao(conexao, sessao, &estado, FVendaRentabilidade(pedido, sessao));
    return seguranca::FMontaDadosRequis(d);
}

DadosRequisicaoFechamento FDadosRequisicaoFechamento(db::Conexao &conexao, const QString &usuario,
                                                     const QDate &dataMovimento,
                                                     const DadosEncerramento &dados,
                                                     const EstadoEncerramento &estado, int codigo)
{
    DadosRequisicaoFechamento d;
    d.pedido = FDadosRequisicaoPedido(conexao, usuario, dados, codigo);
    d.valorDesconto = estado.Desconto;
    d.percDesconto = dados.pedido.percDescontoVenda;
    d.codPrazo = dados.codPrazo;
    d.descricaoPrazo = dados.nomePrazo;
    if (!d.pedido.codCliente.isEmpty()) {
        if (const auto cli = clientes::leCliente(conexao, d.pedido.codCliente))
            d.limiteCredito = cli->limiteCredito;
        const AbertoCliente a = FAbertoCliente(conexao, d.pedido.codCliente, dataMovimento);
        d.valorAberto = a.valorAberto;
        d.totalAtraso = a.totalAtraso;
    }
    return d;
}

FormasLiberadas FFormasDaLista(const QString &formaPgtoLiberado,
                               const std::vector<std::pair<QString, int>> &tiposPorCodigo)
{
    FormasLiberadas f;
    if (formaPgtoLiberado.trimmed().isEmpty())
        return f;
    f = {false, false, false, false, false, false};
    for (const auto &[codigo, tipo] : tiposPorCodigo) {
        if (codigo.isEmpty() || !FCodigoNaLista(formaPgtoLiberado, codigo, LarguraCodForma))
            continue;
        switch (tipo) {
        case 0:
            return {};
        case 1:
            f.dinheiro = true;
            break;
        case 2:
            f.convenio = true;
            break;
        case 3:
            f.financiamento = true;
            break;
        case 4:
            f.cheque = true;
            break;
        case 5:
            f.receber = true;
            break;
        case 6:
            f.deposito = true;
            break;
        default:
            break;
        }
    }
    return f;
}

FormasLiberadas PCarregaFormasLiberadas(db::Conexao &conexao, const QString &codCliente)
{
    if (codCliente.trimmed().isEmpty())
        return {};
    const db::Resultado cli = clientes::registroCliente(conexao, codCliente.trimmed());
    if (cli.vazio())
        return {};
    const QString lista = cli.primeira().texto(u"FORMAPGTOLIBERADO");
    if (lista.trimmed().isEmpty())
        return {};
    std::vector<std::pair<QString, int>> tipos;
    for (const cadastros::FormaPagamento &f : cadastros::FFormasPagamento(conexao))
        tipos.emplace_back(f.codigo, f.tipoPagto);
    return FFormasDaLista(lista, tipos);
}

QStringList FFormasNaoLiberadas(const FormasLiberadas &f, const FormasUsadas &u)
{
    QStringList nomes;
    const std::pair<bool, const char *> formas[] = {{usado(u.dinheiro) && !f.dinheiro, "Dinheiro"},
                                                    {usado(u.convenio) && !f.convenio, "Convênio"},
                                                    {u.financiamento && !f.financiamento, "Financiamento"},
                                                    {usado(u.chVista) && !f.cheque, "Cheque"},
                                                    {usado(u.chPreDatado) && !f.cheque, "Cheque Pré"},
                                                    {usado(u.receber) && !f.receber, "Receber"},
                                                    {usado(u.deposito) && !f.deposito, "Depósito Bancário"}};
    for (const auto &[negada, nome] : formas)
        if (negada)
            nomes << QString::fromUtf8(nome);
    return nomes;
}

QString FMensagemFormasNaoLiberadas(const QStringList &nomes)
{
    QString lista;
    for (int i = 0; i < nomes.size(); ++i) {
        if (i > 0)
            lista += i == nomes.size() - 1 ? QStringLiteral(" ou ") : QStringLiteral(", ");
        lista += nomes[i];
    }
    return QStringLiteral("O cliente não tem autorização para pagar com %1.").arg(lista);
}

shell::Recusa FVerificaFormasPagamento(const FormasLiberadas &liberadas, const FormasUsadas &usadas)
{
    const QStringList nomes = FFormasNaoLiberadas(liberadas, usadas);
    if (nomes.isEmpty())
        return {};
    return shell::Recusa::de(FMensagemFormasNaoLiberadas(nomes));
}

VerificacaoPagamento FVerificacaoFormasPagamento(
    std::function<RespostaLiberacao(const QString &aviso, const QString &motivo)> liberacao,
    LiberacoesFechamento *estado)
{
    return [liberacao, estado](db::Conexao &conexao, const PagamentoEncerramento &p,
                               const PedidoAEncerrar &pedido) -> shell::Recusa {
        FormasUsadas u;
        u.dinheiro = p.totalDinheiro;
        u.convenio = p.totalConvenio;
        u.chVista = p.totalChVista;
        u.chPreDatado = p.totalChPreDatado;
        u.receber = p.totalReceber;
        u.deposito = p.totalDeposito;
        u.financiamento = p.financiamentoInformado;
        const shell::Recusa r =
            FVerificaFormasPagamento(PCarregaFormasLiberadas(conexao, pedido.pedido.cabecalho.codCliente), u);
        if (r.aceita())
            return r;
        const RespostaLiberacao resposta =
            liberacao ? liberacao(r.texto, kMotivoFormaPagamento) : RespostaLiberacao{};
        if (estado)
            estado->VerificaLimite = resposta.semAlcada;
        if (resposta.concedida)
            return {};
        return shell::Recusa::semTexto({});
    };
}

} // namespace pdv
