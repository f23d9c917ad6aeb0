#include "ReceberFatura.h"

#include "orders/Pedidos.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Integracao.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <vector>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal R2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

bool sim(const QString &v)
{
    return v.trimmed() == QLatin1String("S");
}

QDate dataBase(const EntradaReceberFatura &e)
{
    return e.parametros.geraRecDtEntrega ? e.dataEntrega : e.dtEmissao;
}

Decimal descontoFinanceiro(const EntradaReceberFatura &e)
{
    return e.parametros.descFinancNF ? e.descRec : Decimal();
}

QString tipoDoctoPedido(const EntradaReceberFatura &e)
{
    return e.codDocto.left(2);
}

QString numeroDoctoPedido(const EntradaReceberFatura &e)
{
    return e.codDocto.mid(3, 8);
}

// The typed instalments become the condition's own, blank rows skipped.
void parcelasInformadas(cadastros::TCondicaoPagamento &c, const ParcelasInformadas &parcelas)
{
    for (const ParcelaInformada &p : parcelas) {
        if (p.emBranco() || p.valor <= Decimal())
            continue;
        const QDate vencimento = QDate::fromString(p.vencimento.trimmed(), S("dd/MM/yyyy"));
        if (!vencimento.isValid())
            continue;
        cadastros::TParcelas t;
        t.Dt_Vencimento = vencimento;
        t.Valor = p.valor;
        c.Parcelas().Add(t);
    }
}

std::vector<shell::CampoIntegracao> camposDaLinha(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < l.quantidade(); ++i)
        campos.push_back({l.valor(i), false});
    return campos;
}

void totaisDaNota(db::Conexao &c, const QString &codEmpresa, const NotaReceber &nota,
                  const ResultadoReceber &r)
{
    if (!r.gerou)
        return;
    c.executar(
        S("UPDATE NFSAIDC SET TOTALAVISTA = :V, TOTALAPRAZO = :P WHERE CODEMPRESA = :E AND NUMNF = :N AND "
          "SERIE = :S"),
        {{S("V"), r.totalAVista},
         {S("P"), r.totalAPrazo},
         {S("E"), codEmpresa},
         {S("N"), nota.numNF},
         {S("S"), nota.serie}});
}

PedidoDiario pedidoDiario(const EntradaReceberFatura &e)
{
    return {e.codEmpresa, S("51"), e.codPedido};
}

// Unless PARAFAT.TipoNumRec is "N" (the invoice's number, unique) the counter takes the number used,
// under its row's lock: a number another workstation used meanwhile gives way to the next one, so two
// invoicings never share one. Left blank, as a new database has it, the form proposes the counter's
// next number too; without the counter moving on every order after the first took the same number
// and was refused by the titles' key.
QString numeroComContador(db::Conexao &c, const shell::Sessao &sessao, const EntradaReceberFatura &e)
{
    QString numero = numeroDoctoPedido(e);
    if (e.parametros.tipoNumRec.trimmed() == QLatin1String("N"))
        return numero;
    if (c.executar(S("UPDATE PARAFAT SET NUMERDP = NUMERDP")) == 0)
        return numero;
    const db::Linha atual = c.consultar(S("SELECT NUMERDP FROM PARAFAT")).primeira();
    const std::int64_t contador = atual.inteiro(u"NUMERDP");
    std::int64_t usado = numero.trimmed().toLongLong();
    if (usado <= contador)
        usado = contador + 1;
    numero = QStringLiteral("%1").arg(usado, 8, 10, QLatin1Char('0'));
    PRegistraValorAnterior(c, sessao, pedidoDiario(e), S("PARAFAT"), {}, S("NUMERDP"),
                           atual.valor(u"NUMERDP"));
    c.executar(S("UPDATE PARAFAT SET NUMERDP = :N"), {{S("N"), usado}});
    return numero;
}

bool semPrazoNemConvenio(const EntradaReceberFatura &e)
{
    return e.codPrazo.trimmed().isEmpty() && e.codigoConvenio.trimmed().isEmpty();
}

bool primeiraInformada(const ParcelasInformadas &p)
{
    return !p[0].emBranco() && !p[0].valor.zero();
}

} // namespace

ParametrosReceber FCarregaParametrosReceber(db::Conexao &c, const shell::Sessao &sessao)
{
    ParametrosReceber p;
    p.umReceberPorNota = sim(shell::FValorParametro(c, "PARAFAT", "UMRECEBERPORNOTA"));
    p.descFinancNF = sim(shell::FValorParametro(c, "PARAFAT", "DESCFINANCNF"));
    p.tipoNumRec = shell::FValorParametro(c, "PARAFAT", "TIPONUMREC");
    p.geraReceberBaseCfop = sim(shell::FValorParametro(c, "PARANF", "GERARECEBERBASECFOP"));
    p.geraRecDtEntrega = sim(shell::FValorParametro(c, "PARATLM", "GERARECDTENTREGA"));
    p.impReceber = sim(shell::FValorParametro(c, "PARAINT", "IMPRECEBER"));
    p.impVenctoNfSemCR = sim(shell::FValorParametro(c, "PARATLM", "IMPVENCTONFSEMCR"));
    const db::Resultado f = c.consultar(S("SELECT SERIESINTEGRAD FROM FILIAIS WHERE CODEMPRESA = :E"),
                                        {{S("E"), sessao.CodEmpresaAtual}});
    const QString serie = f.vazio() ? QString() : f.primeira().texto(u"SERIESINTEGRAD").trimmed();
    p.serieSintegraD = serie.isEmpty() ? S("D") : serie.left(1);
    return p;
}

CaminhoReceber FCaminhoReceber(const EntradaReceberFatura &e)
{
    if (!e.geraRec || e.receberDaDevolucao)
        return CaminhoReceber::Nenhum;
    if (!e.imprimir)
        return CaminhoReceber::SemNota;
    if (!e.parametros.umReceberPorNota)
        return CaminhoReceber::PorPedido;
    return e.vlrCheque > Decimal() ? CaminhoReceber::Nenhum : CaminhoReceber::PorNota;
}

ResultadoReceber FGeraContasReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const EntradaReceberFatura &e, const ConjuntoReceber &k)
{
    cadastros::TCondicaoPagamento c;
    c.PAtribuiCodEmpresa(e.codEmpresa);
    c.PAtribuiCodDocto(k.codDocto);
    c.PAtribuiValor(k.valor);
    c.PAtribuiTipoDocto(k.tipoDocto);
    c.PAtribuiCodCliente(k.codCliente);
    c.PAtribuiDtEmissao(dataBase(e));
    c.PAtribuiCodPrazo(k.codPrazo);
    c.PAtribuiCodOper(e.codOper);
    c.PAtribuiCodMoeda(e.codMoeda);
    c.PAtribuiValorDesc(k.valorDesc);
    c.PAtribuiCodPedido(e.codPedido);
    c.PAtribuiTipoPedido(S("51"));
    c.PAtribuiCodVendedor(e.codVendedor);
    c.PAtribuiContaCxa(e.contaCxa);
    c.PAtribuiCodCart(e.codCart.left(3));
    c.PAtribuiCodBanco(e.codBanco.left(4));
    c.PAtribuiValorEntrada(k.valorEntrada);
    c.PAtribuiTipoVinculo(k.convenio ? cadastros::VinculoCartao : cadastros::VinculoNenhum);
    if (k.convenio)
        c.PAtribuiCodVinculo(e.codigoConvenio);
    c.PAtribuiCodProj(e.codProj);
    c.PAtribuiUsuario(sessao.UsuarioAtual);
    c.PAtribuiSistema(S("PST"));
    c.PAtribuiDtMovimento(sessao.dataMovimento());
    c.PAtribuiNumOrd(k.numOrd);
    if (!k.convenio && c.FSemCodPrazo() && k.parcelas)
        parcelasInformadas(c, *k.parcelas);
    cadastros::TCondicaoPagamentoDAO dao(conexao);
    dao.PGeraContasReceber(c, 0);
    ResultadoReceber r;
    r.gerou = dao.Ok() && c.Parcelas().Count() > 0;
    r.totalAVista = c.FTotalAVista();
    r.totalAPrazo = c.FTotalAPrazo();
    r.codDocto = k.codDocto;
    return r;
}

std::vector<ParcelasDaFatura> FParcelasPorNota(const ParcelasDaFatura &digitadas,
                                               const std::vector<Decimal> &totaisNotas)
{
    std::vector<ParcelasDaFatura> r(totaisNotas.size());
    Decimal total, soma;
    for (const Decimal &t : totaisNotas)
        soma += t;
    int ultima = -1;
    for (int k = 0; k < kParcelasInformadas; ++k)
        if (!digitadas.parcelas[std::size_t(k)].emBranco() &&
            digitadas.parcelas[std::size_t(k)].valor > Decimal()) {
            total += digitadas.parcelas[std::size_t(k)].valor;
            ultima = k;
        }
    if (r.empty() || ultima < 0 || soma <= Decimal())
        return r;
    Decimal repartido;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Decimal parte = i + 1 == r.size() ? total - repartido : R2(total * totaisNotas[i] / soma);
        repartido += parte;
        Decimal dada;
        for (int k = 0; k <= ultima; ++k) {
            const ParcelaInformada &p = digitadas.parcelas[std::size_t(k)];
            if (p.emBranco() || p.valor <= Decimal())
                continue;
            ParcelaInformada &q = r[i].parcelas[std::size_t(k)];
            q.vencimento = p.vencimento;
            q.valor = k == ultima ? parte - dada : R2(p.valor * parte / total);
            dada += q.valor;
        }
        r[i].valorParcelasInformadas = parte;
    }
    return r;
}

ResultadoReceber PGeraReceberNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const EntradaReceberFatura &e, const NotaReceber &nota)
{
    shell::exigeTransacao(conexao, S("PGeraReceberNota"));
    if (FCaminhoReceber(e) != CaminhoReceber::PorNota)
        return {};
    PExcluiReceberImportado(conexao, sessao, e.codEmpresa, S("51"), e.codPedido);
    const Decimal iss = e.clienteRetemIss ? nota.iss : Decimal();
    ConjuntoReceber k;
    k.codDocto = nota.numNF;
    k.tipoDocto = S("NF");
    k.codCliente = e.codCliente;
    k.codPrazo = e.codPrazo;
    k.valor = nota.totalNF + iss;
    if (e.parametros.geraReceberBaseCfop)
        k.valor -= FValorSemReceberNF(conexao, e.codEmpresa, nota.numNF, nota.serie);
    k.valorDesc = iss;
    k.valorEntrada = nota.vlrRetPisCofins + nota.irrf;
    k.parcelas = &nota.parcelas.parcelas;
    k.numOrd = nota.numOrd.isEmpty() ? e.numOrd : nota.numOrd;
    const ResultadoReceber r = FGeraContasReceber(conexao, sessao, e, k);
    PIntegraReceber(conexao, sessao, e.codEmpresa, S("51") + e.codPedido, e.parametros.impReceber);
    totaisDaNota(conexao, e.codEmpresa, nota, r);
    return r;
}

namespace {

// The per-order and without-invoice sets: the main one when something is left to receive, then the
// agreement's.
ResultadoReceber conjuntosDoPedido(db::Conexao &conexao, const shell::Sessao &sessao,
                                   const EntradaReceberFatura &e, const QString &numero, const Decimal &valor,
                                   const Decimal &entrada)
{
    ResultadoReceber ultimo;
    ultimo.codDocto = numero;
    ConjuntoReceber k;
    k.codDocto = numero;
    k.tipoDocto = tipoDoctoPedido(e);
    k.codCliente = e.codCliente;
    k.codPrazo = e.codPrazo;
    k.valor = valor;
    k.valorEntrada = entrada;
    k.parcelas = &e.parcelas.parcelas;
    k.numOrd = e.numOrd;
    if (valor > Decimal())
        ultimo = FGeraContasReceber(conexao, sessao, e, k);
    if (R2(e.vlrConvenio) > Decimal()) {
        ConjuntoReceber v = k;
        v.convenio = true;
        v.tipoDocto.clear();
        v.codCliente.clear();
        v.codPrazo.clear();
        v.valor = e.vlrConvenio;
        v.valorDesc = Decimal();
        v.parcelas = nullptr;
        const ResultadoReceber r = FGeraContasReceber(conexao, sessao, e, v);
        if (r.gerou)
            ultimo = r;
    }
    return ultimo;
}

// The typed instalments the invoicing stored are the invoicing's: journalled for its undo.
void gravaParcFinal(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaReceberFatura &e)
{
    if (PGravaParcFinal(conexao, e.codEmpresa, e.codPedido, e.parcelas.parcelas))
        PRegistraLinhaIncluida(
            conexao, sessao, PedidoDiario{e.codEmpresa, S("51"), e.codPedido}, S("PARCPEDC"),
            {{S("CODEMPRESA"), e.codEmpresa}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), e.codPedido}});
}

} // namespace

ResultadoReceber PGeraReceberPedido(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const EntradaReceberFatura &e,
                                    const std::optional<NotaReceber> &ultimaNota)
{
    shell::exigeTransacao(conexao, S("PGeraReceberPedido"));
    if (FCaminhoReceber(e) != CaminhoReceber::PorPedido)
        return {};
    PExcluiReceberImportado(conexao, sessao, e.codEmpresa, S("51"), e.codPedido);
    const QString numero =
        (e.serieD ? e.parametros.serieSintegraD : QString()) + numeroComContador(conexao, sessao, e);
    // The typed instalments are stored as typed, blanks included, before the model keeps its own copy.
    if (semPrazoNemConvenio(e) && primeiraInformada(e.parcelas.parcelas))
        gravaParcFinal(conexao, sessao, e);
    const Decimal iss = e.clienteRetemIss ? e.iss : Decimal();
    Decimal valor = e.valorNotaFiscal - (e.vlrConvenio + e.valorPermuta + descontoFinanceiro(e) +
                                         e.vlrRetPisCofins + e.irrf + iss);
    if (e.parametros.geraReceberBaseCfop)
        valor -= FValorSemReceberPedido(conexao, e.codEmpresa, S("51"), e.codPedido);
    const ResultadoReceber r =
        conjuntosDoPedido(conexao, sessao, e, numero, valor, e.vlrRetPisCofins + e.irrf);
    PIntegraReceber(conexao, sessao, e.codEmpresa, S("51") + e.codPedido, e.parametros.impReceber);
    if (ultimaNota)
        totaisDaNota(conexao, e.codEmpresa, *ultimaNota, r);
    return r;
}

ResultadoReceber PGeraReceberSemNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                     const EntradaReceberFatura &e)
{
    shell::exigeTransacao(conexao, S("PGeraReceberSemNota"));
    if (FCaminhoReceber(e) != CaminhoReceber::SemNota)
        return {};
    PExcluiReceberImportado(conexao, sessao, e.codEmpresa, S("51"), e.codPedido);
    if (e.codPrazo.trimmed().isEmpty())
        gravaParcFinal(conexao, sessao, e);
    const Decimal valor = e.valorNotaFiscal - (e.vlrConvenio + e.valorPermuta + descontoFinanceiro(e));
    const ResultadoReceber r = conjuntosDoPedido(conexao, sessao, e, numeroDoctoPedido(e), valor, Decimal());
    PIntegraReceber(conexao, sessao, e.codEmpresa, S("51") + e.codPedido, e.parametros.impReceber);
    return r;
}

void PExcluiReceberImportado(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                             const QString &tipoPedido, const QString &codPedido)
{
    shell::exigeTransacao(conexao, S("PExcluiReceberImportado"));
    const std::optional<db::Linha> pedido =
        pedidos::FLeCabecalho(conexao, {codEmpresa, tipoPedido, codPedido},
                              {S("TIPOPEDIDOIMPORTADO"), S("CODPEDIDOIMPORTADO"), S("CODCLIENTE")});
    if (!pedido)
        return;
    const QString tipoImp = pedido->texto(u"TIPOPEDIDOIMPORTADO").trimmed();
    const QString codImp = pedido->texto(u"CODPEDIDOIMPORTADO").trimmed();
    if (tipoImp.isEmpty() || codImp.isEmpty())
        return;
    QString numDocOrig = tipoImp + codImp;
    QString idOS;
    shell::FIdOrdemServico(conexao, tipoImp, codImp, pedido->texto(u"CODCLIENTE").trimmed(), codEmpresa,
                           idOS);
    if (!idOS.trimmed().isEmpty())
        numDocOrig = S("OS") + idOS.trimmed().rightJustified(8, QLatin1Char('0'));

    const db::Resultado titulos = conexao.consultar(
        S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N ORDER BY CODCLIENTE, "
          "TIPODOCTO, CODDOCTO"),
        {{S("E"), codEmpresa}, {S("N"), numDocOrig}});
    if (titulos.vazio())
        return;
    const bool liquidaAVista = sim(shell::FValorParametro(conexao, "PARACAD", "LIQUIDARDOCAVISTAREC"));
    for (const db::Linha &t : titulos) {
        if (t.texto(u"SITUACAO").trimmed() == QLatin1String("1"))
            continue;
        if (!(liquidaAVista && t.data(u"DT_VENCIMENTO") == t.data(u"DT_EMISSAO")))
            throw shell::ErroNegocio(
                S("Um ou mais dos documentos de contas a receber do pedido importado já foi "
                  "total ou parcialmente liquidado.\rNão será possível gerar contas a receber."));
    }
    const PedidoDiario diario{codEmpresa, tipoPedido, codPedido};
    for (const db::Linha &t : titulos) {
        const db::Valor cliente = t.valor(u"CODCLIENTE"), tipo = t.valor(u"TIPODOCTO"),
                        docto = t.valor(u"CODDOCTO");
        const db::Resultado movimentos =
            conexao.consultar(S("SELECT * FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                                "TIPODOCTO = :T AND CODDOCTO = :D"),
                              {{S("E"), codEmpresa}, {S("C"), cliente}, {S("T"), tipo}, {S("D"), docto}});
        for (const db::Linha &m : movimentos)
            PRegistraLinhaExcluida(conexao, sessao, diario, S("MOVIREC"), m);
        conexao.executar(S("DELETE FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = :T "
                           "AND CODDOCTO = :D"),
                         {{S("E"), codEmpresa}, {S("C"), cliente}, {S("T"), tipo}, {S("D"), docto}});
        PRegistraLinhaExcluida(conexao, sessao, diario, S("DOCUREC"), t);
        shell::PExcluiTitulo(db::EscopoTransacao(conexao, S("PExcluiReceberImportado")),
                             {codEmpresa, cliente, tipo, docto});
    }
}

namespace {

struct ItemSemReceber
{
    Decimal quantidade, auxiliar, precoUnit, descontoVlr, aliqIpi;
};

Decimal valorSemReceber(const std::vector<ItemSemReceber> &itens)
{
    Decimal liquido, ipi;
    for (const ItemSemReceber &i : itens) {
        const Decimal q = i.quantidade.zero() ? i.auxiliar : i.quantidade;
        liquido += (i.precoUnit - i.descontoVlr) * q;
        ipi += i.precoUnit * q * i.aliqIpi / Decimal(100);
    }
    return liquido + ipi;
}

} // namespace

void PSeparaItensSemReceber(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                            const QString &codPedido)
{
    const db::EscopoTransacao escopo(conexao, S("PSeparaItensSemReceber"));
    if (!sim(shell::FValorParametro(conexao, "PARANF", "GERARECEBERBASECFOP")))
        return;
    for (const QString &cfop : cadastros::FCfopsSemReceber(conexao))
        pedidos::PSeparaQuantidades(escopo, {codEmpresa, tipoPedido, codPedido}, {{S("CFOP"), cfop}});
}

Decimal FValorSemReceberPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                               const QString &codPedido)
{
    if (!sim(shell::FValorParametro(conexao, "PARANF", "GERARECEBERBASECFOP")))
        return {};
    const QStringList cfops = cadastros::FCfopsSemReceber(conexao);
    std::vector<ItemSemReceber> itens;
    for (const db::Linha &l :
         pedidos::FLeColunas(conexao, pedidos::Tabela::Itens, {codEmpresa, tipoPedido, codPedido},
                             {S("CFOP"), S("QUANTIDADE"), S("QTAUXRECPORCFOP"), S("PRECOUNIT"),
                              S("DESCONTOVLR"), S("ALIQIPI")}))
        if (cfops.contains(l.texto(u"CFOP").trimmed()))
            itens.push_back({l.decimal(u"QUANTIDADE"), l.decimal(u"QTAUXRECPORCFOP"), l.decimal(u"PRECOUNIT"),
                             l.decimal(u"DESCONTOVLR"), l.decimal(u"ALIQIPI")});
    return valorSemReceber(itens);
}

Decimal FValorSemReceberNF(db::Conexao &conexao, const QString &codEmpresa, const QString &numNF,
                           const QString &serie)
{
    if (!sim(shell::FValorParametro(conexao, "PARANF", "GERARECEBERBASECFOP")))
        return {};
    const QStringList cfops = cadastros::FCfopsSemReceber(conexao);
    std::vector<ItemSemReceber> itens;
    for (const db::Linha &l : conexao.consultar(
             S("SELECT CFOP, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI FROM NFSAIDI WHERE CODEMPRESA "
               "= :E AND NUMNF = :N AND SERIE = :S"),
             {{S("E"), codEmpresa}, {S("N"), numNF}, {S("S"), serie}}))
        if (cfops.contains(l.texto(u"CFOP").trimmed()))
            itens.push_back({l.decimal(u"QUANTIDADE"), Decimal(), l.decimal(u"PRECOUNIT"),
                             l.decimal(u"DESCONTOVLR"), l.decimal(u"ALIQIPI")});
    return valorSemReceber(itens);
}

void PIntegraReceber(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                     const QString &numDocOrig, bool impReceber)
{
    if (!sessao.UsarIntegracao || !impReceber)
        return;
    const db::Resultado titulos =
        conexao.consultar(S("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N ORDER BY "
                            "CODCLIENTE, TIPODOCTO, CODDOCTO"),
                          {{S("E"), codEmpresa}, {S("N"), numDocOrig}});
    for (const db::Linha &t : titulos) {
        const QString cliente = t.texto(u"CODCLIENTE"), tipo = t.texto(u"TIPODOCTO"),
                      docto = t.texto(u"CODDOCTO");
        const db::Resultado movimentos =
            conexao.consultar(S("SELECT * FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                                "TIPODOCTO = :T AND CODDOCTO = :D "
                                "ORDER BY TIPOMOV, NUMORD"),
                              {{S("E"), codEmpresa}, {S("C"), cliente}, {S("T"), tipo}, {S("D"), docto}});
        for (const db::Linha &m : movimentos) {
            const QString chave =
                QStringList{codEmpresa, tipo, docto, cliente, m.texto(u"TIPOMOV"), m.texto(u"NUMORD")}.join(
                    QLatin1Char(';')) +
                QLatin1Char(';');
            shell::PGravaMvInteg(conexao, S("MoviRec"), chave, S("I"), camposDaLinha(m), S("MoviRec"));
        }
        const QString chave =
            QStringList{codEmpresa, cliente, tipo, docto}.join(QLatin1Char(';')) + QLatin1Char(';');
        shell::PGravaMvInteg(conexao, S("DocuRec"), chave, S("I"), camposDaLinha(t), S("DocuRec"));
    }
}

bool PGravaParcFinal(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                     const ParcelasInformadas &parcelas)
{
    const db::EscopoTransacao escopo(conexao, S("PGravaParcFinal"));
    if (parcelas[0].valor.zero())
        return false;
    const pedidos::ChavePedido chave{codEmpresa, S("51"), codPedido};
    if (!pedidos::FLe(conexao, pedidos::Tabela::Parcelas, chave).vazio())
        return false;
    pedidos::Colunas colunas{
        {S("CODEMPRESA"), codEmpresa}, {S("TIPOPEDIDO"), S("51")}, {S("CODPEDIDO"), codPedido}};
    for (int i = 0; i < kParcelasInformadas; ++i) {
        const ParcelaInformada &p = parcelas[std::size_t(i)];
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        colunas.emplace_back(S("VLRPARC") + n, p.valor);
        if (!p.emBranco()) {
            const QDate d = QDate::fromString(p.vencimento.trimmed(), S("dd/MM/yyyy"));
            colunas.emplace_back(S("VENCPARC") + n, d.isValid() ? db::Valor(d) : db::Nulo);
        }
    }
    pedidos::PInclui(escopo, pedidos::Tabela::Parcelas, colunas);
    return true;
}

bool FExisteReceberNumOrd(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                          const QString &numOrd, const QString &codCliente)
{
    return conexao
               .consultar(S("SELECT COUNT(CODDOCTO) AS DOCS FROM DOCUREC WHERE CODEMPRESA = :E AND TIPODOCTO "
                            "= :T AND "
                            "CODCLIENTE = :C AND NUMORD = :N"),
                          {{S("E"), codEmpresa}, {S("T"), tipoDocto}, {S("C"), codCliente}, {S("N"), numOrd}})
               .primeira()
               .inteiro(u"DOCS") > 0;
}

QString PRenumeraDocumentosNF(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codEmpresa,
                              const QString &codCliente, const QString &codPedido, const QString &numNF)
{
    if (!sessao.variante(S("VarianteRenomeiaDocumentosNF")))
        return {};
    try {
        shell::PExecutaUnidade(conexao, [&] {
            // Only an order the sales integration brought in (both its marks filled).
            const std::optional<db::Linha> integrado = pedidos::FLeCabecalho(
                conexao, {codEmpresa, S("51"), codPedido}, {S("TIPOINTEGRACAOVDA"), S("CODINTEGRACAOVDA")},
                {{S("CODCLIENTE"), codCliente}});
            if (!integrado || integrado->texto(u"TIPOINTEGRACAOVDA").trimmed().isEmpty() ||
                integrado->texto(u"CODINTEGRACAOVDA").trimmed().isEmpty())
                return;
            shell::PRenomeiaTitulosNota(db::EscopoTransacao(conexao, S("PRenumeraDocumentosNF")), codEmpresa,
                                        codCliente, codPedido, numNF);
        });
    } catch (const std::exception &erro) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&erro);
        return S("Erro ao trocar a numeração dos documentos de PLU.\rInforme ao suporte técnico o seguinte "
                 "problema:\r") +
               (negocio ? negocio->texto() : QString::fromUtf8(erro.what()));
    }
    return {};
}

namespace {

ParcelasInformadas parcelasDaLinha(const db::Linha &l, int quantas)
{
    ParcelasInformadas p{};
    for (int i = 0; i < quantas; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ParcelaInformada &x = p[std::size_t(i)];
        const QDate d = l.data(S("VENCPARC") + n);
        x.vencimento = d.isValid() ? d.toString(S("dd/MM/yyyy")) : kVencimentoVazio;
        x.valor = l.decimal(S("VLRPARC") + n);
    }
    return p;
}

} // namespace

std::optional<ParcelasDaFatura> FCarregaParcelasImportado(db::Conexao &conexao, const QString &codEmpresa,
                                                          const QString &codPedido)
{
    const std::optional<db::Linha> pedido =
        pedidos::FLeCabecalho(conexao, {codEmpresa, S("51"), codPedido},
                              {S("TIPOPEDIDOIMPORTADO"), S("CODPEDIDOIMPORTADO"), S("CODEMPRESAIMPORTADO"),
                               S("CODPRAZO"), S("CODCLIENTE")});
    if (!pedido)
        return std::nullopt;
    const db::Linha &l = *pedido;
    const QString tipoImp = l.texto(u"TIPOPEDIDOIMPORTADO").trimmed();
    const QString codImp = l.texto(u"CODPEDIDOIMPORTADO").trimmed();
    if (codImp.isEmpty() || !l.texto(u"CODPRAZO").trimmed().isEmpty())
        return std::nullopt;
    QString empresa = codEmpresa, tipo = tipoImp, numero = codImp;
    QString idOS;
    shell::FIdOrdemServico(conexao, tipoImp, codImp, l.texto(u"CODCLIENTE").trimmed(), codEmpresa, idOS);
    if (!idOS.trimmed().isEmpty()) {
        empresa = l.texto(u"CODEMPRESAIMPORTADO").trimmed();
        tipo = S("OS");
        numero = idOS.trimmed().rightJustified(8, QLatin1Char('0'));
    }
    const db::Resultado r = pedidos::FLe(conexao, pedidos::Tabela::Parcelas, {empresa, tipo, numero});
    if (r.vazio())
        return std::nullopt;
    ParcelasDaFatura f;
    f.parcelas = parcelasDaLinha(r.primeira(), kParcelasInformadas);
    for (const ParcelaInformada &p : f.parcelas)
        f.valorParcelasInformadas += p.valor;
    return f;
}

ParcelasInformadas FParcelasDoDialogo(db::Conexao &conexao, const QString &codEmpresaOrc,
                                      const QString &codOrc, const ParcelasInformadas &digitadas)
{
    const QString prioridade = shell::FValorParametro(conexao, "PARAORC", "PRAZOPRIORIDADEPARCAVULSA");
    if (prioridade.isEmpty() || codOrc.trimmed().isEmpty())
        return digitadas;
    const db::Resultado r = conexao.consultar(S("SELECT CODPRAZO, VENCPARC01, VENCPARC02, VENCPARC03, "
                                                "VENCPARC04, VENCPARC05, VENCPARC06, VLRPARC01, "
                                                "VLRPARC02, VLRPARC03, VLRPARC04, VLRPARC05, VLRPARC06 FROM "
                                                "ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
                                              {{S("E"), codEmpresaOrc}, {S("O"), codOrc}});
    if (r.vazio() || r.primeira().texto(u"CODPRAZO").trimmed() != prioridade)
        return digitadas;
    return parcelasDaLinha(r.primeira(), 6);
}

std::vector<shell::Parcela> FVencimentosSemReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const EntradaReceberFatura &e)
{
    const bool comPrazo = !e.codPrazo.trimmed().isEmpty();
    if (!e.parametros.impVenctoNfSemCR || (!comPrazo && !primeiraInformada(e.parcelas.parcelas)))
        return {};
    std::vector<shell::Registro> digitadas;
    if (!comPrazo)
        for (const ParcelaInformada &p : e.parcelas.parcelas)
            digitadas.push_back({p.vencimento, p.valor});
    return shell::PGeraParcelas(conexao, sessao, e.codPrazo, numeroDoctoPedido(e), e.valorNotaFiscal,
                                e.dtEmissao.toString(S("dd/MM/yyyy")), Decimal(), digitadas);
}

} // namespace faturamento
