#include "ChequesEncerramento.h"

#include "clients/AcessoCliente.h"
#include "pdv/CaixaPdv.h"
#include "pdv/encerramento/RegistroEncerramento.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

QDate data(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), kFormatoData);
}

// An empty masked date reads "  /  /    ".
bool emBranco(const QString &texto)
{
    QString s = texto;
    s.remove(u'/');
    return s.trimmed().isEmpty();
}

shell::Recusa recusa(const QString &texto, const QString &campo, bool limpa = false)
{
    shell::Recusa r;
    r.texto = texto;
    r.campo = campo;
    r.limpaCampo = limpa;
    return r;
}

OkCheque recusaOk(const shell::Recusa &r)
{
    OkCheque o;
    static_cast<shell::Recusa &>(o) = r;
    return o;
}

QString parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QString::fromLatin1(tabela), QString::fromLatin1(coluna))
        .trimmed()
        .toUpper();
}

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

bool integraPdv(db::Conexao &c, const shell::Sessao &s)
{
    return s.UsarIntegracao &&
           shell::FExisteCampo(c, QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL")) &&
           parametro(c, "PARAINT", "IMPPDVNAOFISCAL") == u"S";
}

} // namespace

AberturaCheque BtChequeClick(const EstadoEncerramento &e, bool clienteBloqueado, bool chequeLiberado,
                             const FormasOrcamento &formas)
{
    AberturaCheque a;
    if (clienteBloqueado) {
        a.texto = QStringLiteral("Esta forma de pagamento não pode ser usada para cliente bloqueado!");
        return a;
    }
    if (r2(e.ValorPago) >= r2(e.TotalVenda)) {
        a.texto = QStringLiteral("Valor pago maior ou igual ao total da venda.");
        return a;
    }
    if (!chequeLiberado)
        a.avisos.push_back(
            {shell::TipoMensagem::Aviso,
             QStringLiteral("Atenção: este cliente não tem autorização para pagar com cheque.")});
    if (const shell::Recusa r = FVerificaFormaOrcamento(e.pedido, formas, AbaOrcamento::Cheque);
        r.recusada()) {
        a.texto = r.texto;
        return a;
    }
    a.valorCh = r2(e.TotalVenda - e.ValorPago);
    return a;
}

ClienteCheque FClienteCheque(db::Conexao &conexao, const QString &codigo)
{
    ClienteCheque c;
    const auto recusa = [&c](const char *texto) {
        static_cast<shell::Recusa &>(c) =
            shell::Recusa::de(QString::fromUtf8(texto), QStringLiteral("CodClienteCh")).limpando();
        c.codigo.clear();
        return c;
    };
    c.codigo = shell::FZeroEsquerda(codigo.trimmed(), 8);
    const std::optional<clientes::DadosCliente> d = clientes::leCliente(conexao, c.codigo);
    if (!d)
        return recusa("Cliente não cadastrado!");
    if (d->bloqueado.trimmed().toUpper() == u"S")
        return recusa("Cliente bloqueado!");
    if (d->ativo.trimmed().toUpper() == u"N")
        return recusa("Cliente inativo!");
    c.nome = d->nome.trimmed();
    return c;
}

bool FTipoVendaSomenteAVista(db::Conexao &conexao, const QString &codTVenda)
{
    if (codTVenda.trimmed().isEmpty())
        return false;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT VENDAAVISTA FROM TIPOVENDA WHERE CODTVENDA = :C"),
                          {{QStringLiteral("C"), codTVenda.trimmed()}});
    return !r.vazio() && r.primeira().texto(u"VENDAAVISTA").trimmed().toUpper() == u"S";
}

PrazoCheque FPrazoCheque(const QDate &emissao, const QDate &entrada)
{
    PrazoCheque p;
    p.dias = static_cast<int>(emissao.daysTo(entrada));
    p.prazo = QStringLiteral("%1 DIAS.").arg(std::max(p.dias, 0), 3, 10, QLatin1Char('0'));
    p.pagamento = p.dias <= 0 ? QStringLiteral("A VISTA") : QStringLiteral("A PRAZO");
    return p;
}

bool FClienteComChequePendente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                               int diasSeguranca, const QDate &movimento)
{
    if (diasSeguranca <= 0)
        return false;
    return !conexao
                .consultar(QStringLiteral(
                               "SELECT FIRST 1 1 AS N FROM PRETERC WHERE CODEMPRESA = :E AND CODCLIENTE = "
                               ":C AND (CHDEVOLVIDO = 'S' OR COALESCE(LANCADO, 'N') <> 'S') AND "
                               "DT_ENTRADA < :D"),
                           {{QStringLiteral("E"), codEmpresa},
                            {QStringLiteral("C"), shell::FZeroEsquerda(codCliente.trimmed(), 8)},
                            {QStringLiteral("D"), movimento.addDays(-(diasSeguranca + 1))}})
                .vazio();
}

Decimal FValorPreTerc(db::Conexao &conexao, const QString &codEmpresa, const ChequeEncerramento &cheque)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT VLRCHEQUE FROM PRETERC WHERE CODEMPRESA = :E AND CODBANCO = :B AND CODAGEN = :A "
            "AND CONTA = :C AND NUMCHEQUE = :N"),
        {{QStringLiteral("E"), codEmpresa},
         {QStringLiteral("B"), cheque.CodBanco},
         {QStringLiteral("A"), cheque.CodAgen},
         {QStringLiteral("C"), cheque.Conta},
         {QStringLiteral("N"), cheque.NumCheque}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"VLRCHEQUE");
}

shell::Recusa FDtEmissaoExit(const QString &emissao, const QString &entrada, const QDate &movimento)
{
    if (emBranco(emissao))
        return recusa(QStringLiteral("A Data de Emissão não pode fincar em branco."),
                      QStringLiteral("Dt_Emissao"), true);
    const QDate em = data(emissao);
    if (!em.isValid())
        return recusa(QStringLiteral("Data inválida!"), QStringLiteral("Dt_Emissao"), true);
    const QDate en = data(entrada);
    if (!emBranco(entrada) && en.isValid() && en < em)
        return recusa(QStringLiteral("A Data de emissão não pode ser maior que a de entrada!"),
                      QStringLiteral("Dt_Emissao"), true);
    if (em < movimento)
        return recusa(QStringLiteral("A Data de emissão não pode ser menor que a data de venda!"),
                      QStringLiteral("Dt_Emissao"), true);
    return {};
}

shell::Recusa FDtEntradaExit(const QString &emissao, const QString &entrada, bool clientePendente)
{
    const QDate en = data(entrada);
    if (!en.isValid())
        return recusa(QStringLiteral("Data inválida!"), QStringLiteral("Dt_Entrada"), true);
    const QDate em = data(emissao);
    if (em.isValid() && em > en)
        return recusa(QStringLiteral("Data de entrada não pode ser menor que a de emissão!"),
                      QStringLiteral("Dt_Entrada"), true);
    if (clientePendente)
        return recusa(
            QStringLiteral("Cliente possui cheques devolvidos ou não liquidados.\rNão será possível "
                           "encerrar o PDV com pagamento em cheque."),
            QStringLiteral("Dt_Entrada"), true);
    return {};
}

OkCheque BtOkChClick(EstadoEncerramento &e, const ChequeDigitado &d, const RegrasCheque &r)
{
    if (r.somenteAVista && d.dtEmissao.trimmed() != d.dtEntrada.trimmed())
        return recusaOk(recusa(QStringLiteral("O tipo de venda usado só permite vendas à vista!"),
                               QStringLiteral("Dt_Entrada")));
    if (emBranco(d.dtEmissao))
        return recusaOk(recusa(QStringLiteral("Data de emissão não pode ficar em branco!"),
                               QStringLiteral("Dt_Emissao")));
    if (emBranco(d.dtEntrada))
        return recusaOk(recusa(QStringLiteral("Data de entrada não pode ficar em branco!"),
                               QStringLiteral("Dt_Entrada")));
    if (d.codCliente.trimmed().isEmpty())
        return recusaOk(recusa(QStringLiteral("O cliente não pode ficar em branco!"),
                               QStringLiteral("CodClienteCh"), true));
    if (!data(d.dtEmissao).isValid())
        return recusaOk(recusa(QStringLiteral("Data inválida!"), QStringLiteral("Dt_Emissao"), true));
    if (!data(d.dtEntrada).isValid())
        return recusaOk(recusa(QStringLiteral("Data inválida!"), QStringLiteral("Dt_Entrada"), true));
    if (const shell::Recusa x =
            FDtEntradaExit(d.dtEmissao, d.dtEntrada, r.pendente && r.pendente(d.codCliente));
        x.recusada())
        return recusaOk(x);
    if (const shell::Recusa x = FDtEmissaoExit(d.dtEmissao, d.dtEntrada, r.movimento); x.recusada())
        return recusaOk(x);
    const std::pair<const QString *, const char *> vazios[] = {
        {&d.sacado, "Sacado"},           {&d.codBanco, "Código Banco"},
        {&d.nomeBanco, "Nome do Banco"}, {&d.codAgen, "Código da Agência"},
        {&d.conta, "Conta Corrente"},    {&d.numCheque, "Número do Cheque"}};
    const char *campos[] = {"Sacado", "CodBanco", "Banco", "CodAgen", "Conta", "NumCheque"};
    for (std::size_t i = 0; i < std::size(vazios); ++i)
        if (vazios[i].first->trimmed().isEmpty())
            return recusaOk(
                recusa(QString::fromUtf8(vazios[i].second) + QStringLiteral(" não pode ficar em branco!"),
                       QString::fromLatin1(campos[i])));
    if (d.valor <= Decimal())
        return recusaOk(recusa(QStringLiteral("Valor do cheque não pode ser inferior ou igual a 0 (Zero)"),
                               QStringLiteral("ValorCh"), true));
    if (e.ArrayCh.cheia())
        return recusaOk(recusa(kMsgListaChequesCheia.arg(0), QStringLiteral("NumCheque")));

    ChequeEncerramento novo;
    novo.Dt_Emissao = d.dtEmissao.trimmed();
    novo.Dt_Entrada = d.dtEntrada.trimmed();
    novo.CodCliente = d.codCliente.trimmed();
    novo.CGCCPF = d.cgccpf;
    novo.Sacado = d.sacado;
    novo.CodBanco = d.codBanco;
    novo.CodAgen = d.codAgen;
    novo.NomeBanco = d.nomeBanco;
    novo.Conta = d.conta;
    novo.NumCheque = d.numCheque;
    novo.VlrCheque = d.valor;
    novo = novo.cortado();

    e.ChequeInformado = true;
    if (r.gravado) {
        if (const std::optional<QString> lancado = r.gravado(novo)) {
            if (lancado->trimmed().toUpper() == u"S")
                return recusaOk(recusa(kMsgChequeBaixado, QStringLiteral("NumCheque")));
            if (!r.pergunta || !r.pergunta(kMsgChequeGravado)) {
                OkCheque o;
                o.campo = QStringLiteral("ValorCh");
                o.silenciosa = true;
                if (r.valorGravado)
                    o.valorGravado = r.valorGravado(novo);
                return o;
            }
            novo.ExcluiGravado = true;
        }
    }

    const QDate entrada = data(novo.Dt_Entrada);
    if (entrada > r.movimento && r.limite) {
        const LimiteCheque l = r.limite(novo.VlrCheque);
        if (l.recusada()) {
            OkCheque o = recusaOk(l);
            if (!l.pedeSenha) {
                o.cancelaAba = true;
                return o;
            }
            if (!r.senha || !r.senha()) {
                o.texto.clear();
                o.silenciosa = true;
                return o;
            }
        }
    }

    for (ChequeEncerramento &c : e.ArrayCh) {
        if (c.Dt_Emissao.isEmpty())
            break;
        if (c.substituido() || c.CodBanco != novo.CodBanco || c.CodAgen != novo.CodAgen ||
            c.Conta != novo.Conta || c.NumCheque != novo.NumCheque)
            continue;
        OkCheque o;
        o.silenciosa = true;
        o.campo = QStringLiteral("Dt_Emissao");
        if (!r.pergunta || !r.pergunta(kMsgChequeDuplicadoLista)) {
            o.limpaCampos = true;
            return o;
        }
        e.ValorPago = e.ValorPago - c.VlrCheque;
        if (c.aVista())
            e.TotalChVista = e.TotalChVista - c.VlrCheque;
        else
            e.TotalChPreDatado = e.TotalChPreDatado - c.VlrCheque;
        c.Dt_Emissao = kChequeSubstituido;
        PValorTroco(e);
        return o;
    }

    const PrazoCheque prazo = FPrazoCheque(data(novo.Dt_Emissao), entrada);
    const Decimal valor = novo.VlrCheque;
    e.ArrayCh.adiciona(std::move(novo));
    if (prazo.prazo.left(3) == u"000")
        e.TotalChVista = e.TotalChVista + valor;
    else
        e.TotalChPreDatado = e.TotalChPreDatado + valor;
    e.ValorPago = e.ValorPago + valor;
    PValorTroco(e);
    OkCheque o;
    o.tomado = true;
    return o;
}

void PGravaPreDatado(const ContextoPassoEncerramento &k)
{
    db::Conexao &c = k.escopo.conexao();
    const shell::Sessao &s = k.sessao;
    const QString filial = filialAtual(s);
    const QString numero = k.pedido.codPedidoCampo.isEmpty() ? k.chave.codPedido : k.pedido.codPedidoCampo;
    const QString numDocOrig = kTipoPedidoPdv + k.chave.codPedido;
    const QString movimento = s.dataMovimento().toString(kFormatoData);
    const bool integracao = integraPdv(c, s);
    const QString gerarCxaPre = parametro(c, "PARAFAT", "GERARCXAPRE");
    const bool semCaixa = parametro(c, "PARAPDV", "FINANCEIROSEMCAIXACHECKOUT") == u"S";
    const auto oper = cadastros::FOperacaoCadastrada(c, k.pedido.pedido.cabecalho.codOper);
    const QString intCxa = oper ? oper->intCxa.trimmed() : QString();

    std::vector<const ChequeEncerramento *> vivos;
    for (const ChequeEncerramento &ch : k.pagamento.cheques) {
        if (ch.Dt_Emissao.isEmpty())
            break;
        if (!ch.substituido())
            vivos.push_back(&ch);
    }

    std::optional<bool> respostaCaixa; // IntCxa "3" asks once
    bool caixaFeito = false;
    for (const ChequeEncerramento *ch : vivos) {
        const QString onde = QStringLiteral(" WHERE CODEMPRESA = :E AND CODBANCO = :B AND CODAGEN = :A AND "
                                            "CONTA = :C AND NUMCHEQUE = :N");
#define CHAVE_CHEQUE                                                                                         \
    {QStringLiteral("E"), filial}, {QStringLiteral("B"), ch->CodBanco}, {QStringLiteral("A"), ch->CodAgen},  \
        {QStringLiteral("C"), ch->Conta},                                                                    \
    {                                                                                                        \
        QStringLiteral("N"), ch->NumCheque                                                                   \
    }
        if (ch->ExcluiGravado)
            c.executar(QStringLiteral("DELETE FROM PRETERC") + onde, {CHAVE_CHEQUE});
        const QString historico = QStringLiteral("Ref.PDV ") + numero + QStringLiteral(" do dia ") +
                                  movimento + QStringLiteral(" Ch ") +
                                  shell::FZeroEsquerda(ch->NumCheque.trimmed(), 9);
        const QDate emissao = data(ch->Dt_Emissao), entrada = data(ch->Dt_Entrada);
        if (emissao <= entrada) {
            c.executar(
                QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                               "NOMEBANCO, DT_EMISSAO, DT_ENTRADA, CODCLIENTE, CGCCPF, SACADO, CODMOEDA, "
                               "VLRCHEQUE, HISTORICO, NUMDOCORIG, LANCADO, USUARIO, CODBANCOCUSTODIA, "
                               "CODCARTCUSTODIA) VALUES (:E, :B, :A, :C, :N, :NB, :DE, :DN, :CL, :CG, :SA, "
                               "'01', :VL, :HI, :ND, 'N', :US, '9999', '999')"),
                {CHAVE_CHEQUE,
                 {QStringLiteral("NB"), ch->NomeBanco},
                 {QStringLiteral("DE"), emissao},
                 {QStringLiteral("DN"), entrada},
                 {QStringLiteral("CL"), ch->CodCliente},
                 {QStringLiteral("CG"), ch->CGCCPF},
                 {QStringLiteral("SA"), ch->Sacado},
                 {QStringLiteral("VL"), ch->VlrCheque},
                 {QStringLiteral("HI"), historico},
                 {QStringLiteral("ND"), numDocOrig},
                 {QStringLiteral("US"), s.UsuarioAtual.left(10)}});
            if (integracao)
                PIntegraLinha(
                    c, QStringLiteral("PreTerc"),
                    c.consultar(QStringLiteral("SELECT * FROM PRETERC") + onde, {CHAVE_CHEQUE}),
                    QStringList{filial, ch->CodBanco, ch->CodAgen, ch->Conta, ch->NumCheque}.join(u';'));
        }

        // At most one cash entry per closing, for the first cheque that qualifies.
        if (caixaFeito || semCaixa || gerarCxaPre == u"X" || (gerarCxaPre != u"S" && !ch->aVista()))
            continue;
        bool gera = intCxa == u"2";
        if (intCxa == u"3") {
            if (!respostaCaixa)
                respostaCaixa = k.pergunta(QStringLiteral("Deseja gerar caixa para a parte em cheque?"));
            gera = *respostaCaixa;
        }
        if (!gera)
            continue;
        caixaFeito = true;
        Decimal soma;
        int quantos = 0;
        for (const ChequeEncerramento *x : vivos)
            if (gerarCxaPre == u"S" || x->aVista()) {
                soma = soma + x->VlrCheque;
                ++quantos;
            }
        const QString conta =
            shell::FValorParametro(c, QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDPRE"));
        if (conta.isEmpty())
            throw shell::ErroNegocio(
                QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi "
                               "informada.\rVerifique as suas configurações em Parâmetros / "
                               "Locais."));
        if (!FDataNoPeriodoCaixa(c, filial, intCxa, s.dataMovimento()))
            throw shell::ErroNegocio(QStringLiteral(
                "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos "
                "definido no sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> "
                "período de lançamentos."));
        cadastros::TCondicaoPagamentoDAO dao(c);
        QString numOrd;
        dao.PProximoNumOrd(numOrd);
        shell::MovimentoCaixa m;
        m.codEmpresa = filial;
        m.codEmpresaDespesa = filial;
        m.contaCx = conta;
        m.dc = QStringLiteral("C");
        m.dtMovimento = movimento;
        m.historico =
            quantos > 1 ? QStringLiteral("Ref. ao(s) %1 Cheque(s) do PDV ").arg(quantos) + numero : historico;
        m.numOrd = numOrd;
        m.valorMov = soma;
        m.numDocOrig = numDocOrig;
        m.lancAvulso = QStringLiteral("N");
        m.simulado = QStringLiteral("N");
        // A branch whose balance was never started throws here and the closing rolls back.
        shell::PGravaMoviMen(c, s, m);
        if (integracao)
            PIntegraLinha(
                c, QStringLiteral("MOVIMEN"),
                c.consultar(QStringLiteral("SELECT * FROM MOVIMEN WHERE CODEMPRESA = :E AND NUMORD = :N"),
                            {{QStringLiteral("E"), filial}, {QStringLiteral("N"), numOrd}}),
                numOrd);
    }
#undef CHAVE_CHEQUE
}

void PConfereTotalCheques(const ContextoPassoEncerramento &k)
{
    LidosGravacao proprios;
    LidosGravacao &l = k.lidos ? *k.lidos : proprios;
    const GravadoPedido &g = l.le(k.escopo.conexao(), k.chave.codEmpresa, kTipoPedidoPdv,
                                  shell::FZeroEsquerda(k.chave.codPedido, 8));
    const Decimal informado = g.comEncerramento ? g.vlrCheque + g.vlrChPreDatado : Decimal();
    if (informado <= Decimal())
        return;
    const Decimal gravado = g.chequesGravados;
    Decimal diferenca = gravado - informado;
    if (diferenca < Decimal())
        diferenca = Decimal() - diferenca;
    if (r2(diferenca) > Decimal::doTexto(u"0.10"))
        throw shell::ErroNegocio(
            QStringLiteral("O valor total dos cheques (%1) não bate com o total do informado (%2)!")
                .arg(r2(gravado).texto(2, u','), r2(informado).texto(2, u',')));
}

void registraCheques(ServicoEncerramento &servico)
{
    servico.registraPasso(PassoEncerramento::Cheques, PGravaPreDatado);
    servico.registraPasso(PassoEncerramento::ConfereCheques, PConfereTotalCheques);
}

} // namespace pdv
