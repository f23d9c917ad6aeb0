#include "SelecaoItensOc.h"

#include "products/GradesEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The grade's text: the product's grade as its entry lists it, else the grade register's row, else the
// standard grade. Its first four characters are the grade code.
QString textoGrade(db::Conexao &conexao, const LinhaOc &l)
{
    for (const QString &g : produtos::FItensGradeEntrada(conexao, l.codItem, l.grade))
        if (g.startsWith(l.codGrade) && g.size() > 4)
            return g;
    const db::Resultado r = conexao.consultar(
        S("SELECT CODGRADE, DESCRICAO FROM GRADE WHERE CODGRADE = :CodGrade"), {{S("CodGrade"), l.codGrade}});
    if (r.vazio())
        return l.codGrade == QLatin1String("0000") ? S("0000 - GRADE PADRÃO") : l.codGrade;
    return r.primeira().texto(u"CODGRADE").trimmed() + S(" - ") + r.primeira().texto(u"DESCRICAO").trimmed();
}

} // namespace

SelecaoItensOc::SelecaoItensOc(bool comGrade, int decimaisQtde, int decimaisValor)
    : m_comGrade(comGrade), m_decimaisQtde(decimaisQtde), m_decimaisValor(decimaisValor)
{
}

SelecaoItensOc SelecaoItensOc::FMonta(db::Conexao &conexao, const EntradaProdutos &e)
{
    const bool comGrade =
        shell::FValorParametro(conexao, "PARAFAT", "CONTROLEGRADE").trimmed() != QLatin1String("N");
    SelecaoItensOc s(comGrade, e.parametros().decimaisQtde, e.parametros().decimaisValor);
    s.m_numeroOc = FCodigoPreenchido(e.texto(S("NumeroOc")), 6);
    s.defineRegras(e.parametros().bloqueiaAlteracaoQtItemNf,
                   shell::FValorDigitado(shell::FValorParametro(conexao, "PARAFAT", "PERCTOLQTDEOC")));
    for (LinhaOc &l : FLinhasOc(conexao, s.m_numeroOc, e.sessao().CodEmpresaAtual)) {
        if (!l.cadastrado)
            continue;
        LinhaSelecaoOc x;
        const bool entregue = comGrade ? l.entregue == l.quantidade : l.entregue >= l.quantidade;
        if (entregue)
            x.marca = kMarcaEntregue;
        if (comGrade)
            x.textoGrade = textoGrade(conexao, l);
        x.oc = std::move(l);
        s.m_linhas.push_back(std::move(x));
    }
    s.defineItensDaEntrada(FItensDaEntrada(conexao, e));
    return s;
}

QStringList SelecaoItensOc::titulos() const
{
    QStringList t{S("Sel"), S("Código"), S("Descrição")};
    if (m_comGrade)
        t << S("Grade");
    t << S("Qtde") << S("Preço") << S("Entregue") << S("Sub-Total");
    return t;
}

std::vector<int> SelecaoItensOc::larguras() const
{
    if (m_comGrade)
        return {20, 42, 272, 175, 74, 74, 74, 79};
    return {20, 42, 272, 74, 74, 74, 79};
}

QString SelecaoItensOc::numero(const Decimal &v, int casas) const
{
    const QString mascara = casas > 0 ? S("###,##0.") + QString(casas, u'0') : S("###,##0");
    return shell::FFormataNumero(mascara, v).trimmed();
}

QString SelecaoItensOc::celula(int linha, int coluna) const
{
    const LinhaSelecaoOc &x = m_linhas.at(std::size_t(linha));
    const LinhaOc &l = x.oc;
    if (!m_comGrade && coluna >= 3)
        ++coluna;
    switch (coluna) {
    case 0:
        return x.marca;
    case 1:
        return l.codItem;
    case 2:
        return l.descricao;
    case 3:
        return x.textoGrade;
    case 4:
        return numero(l.quantidade, m_decimaisQtde);
    case 5:
        return numero(l.precoUnit - l.desconto, m_decimaisValor);
    case 6:
        return numero(l.entregue, m_decimaisQtde);
    case 7:
        return numero(l.quantidade * (l.precoUnit - l.desconto), m_decimaisValor);
    default:
        return {};
    }
}

bool SelecaoItensOc::naEntrada(const LinhaOc &l) const
{
    if (m_comGrade)
        return m_itensEntrada.count({l.codItem, l.codGrade}) > 0;
    for (const auto &[prod, grade] : m_itensEntrada)
        if (prod == l.codItem)
            return true;
    return false;
}

SelecaoItensOc::Marcacao SelecaoItensOc::FAlternaMarca(db::Conexao &conexao, int linha)
{
    Marcacao m;
    LinhaSelecaoOc &x = m_linhas.at(std::size_t(linha));
    if (!x.marca.isEmpty()) {
        if (x.marca == kMarcaEscolhida) {
            x.marca.clear();
            x.quantidade = S("0");
        }
        return m;
    }
    if (naEntrada(x.oc)) {
        m.avisos.push_back({shell::TipoMensagem::Informacao, kMsgProdutoJaNaNota});
        return m;
    }
    if (x.oc.codItem.isEmpty())
        return m;
    if (FProdutoControlaLote(conexao, x.oc.codItem)) {
        m.avisos.push_back({shell::TipoMensagem::Informacao, kMsgProdutoControlaLoteOc});
        return m;
    }
    const Decimal saldo = x.oc.saldo();
    if (saldo <= Decimal()) {
        m.avisos.push_back({shell::TipoMensagem::Informacao,
                            m_comGrade ? kMsgOcSemSaldoProdutoGrade : kMsgOcSemSaldoProduto});
        return m;
    }
    x.marca = kMarcaEscolhida;
    if (m_bloqueiaQuantidade) {
        m.avisos.push_back({shell::TipoMensagem::Informacao, kMsgOcQuantidadeBloqueada});
        x.quantidade = FNumeroCurto(saldo);
        return m;
    }
    m.pedeQuantidade = true;
    m.proposta = FNumeroCurto(saldo);
    return m;
}

shell::Recusa SelecaoItensOc::FInformaQuantidade(db::Conexao &conexao, int linha, const QString &texto)
{
    LinhaSelecaoOc &x = m_linhas.at(std::size_t(linha));
    const Decimal saldo = x.oc.saldo();
    const std::optional<Decimal> q = shell::FLeNumeroDigitado(texto, m_decimaisQtde);
    // A quantity of nothing or less is no delivery, whatever the tolerance.
    if (!q || *q <= Decimal())
        return shell::Recusa::de((m_comGrade
                                      ? S("Quantidade informada é inválida!\rO saldo disponível é : ")
                                      : S("Quantidade informada é inválida.\rO saldo disponível é : ")) +
                                 FNumeroCurto(saldo) + u'.');
    if (shell::Recusa r = shell::FValidaFracionado(conexao, x.oc.codItem, q->texto().replace(u'.', u',')))
        return r;
    if (m_tolerancia.parteInteira() != 0) {
        const FaixaSaldoOc faixa = FFaixaSaldoOc(saldo, m_tolerancia, m_decimaisQtde);
        const Decimal v = shell::FArredonda(m_decimaisQtde, *q);
        if (!(v >= faixa.inferior && v <= faixa.superior && *q > Decimal()))
            return shell::Recusa::de(FMsgQuantidadeForaDaFaixa(saldo, faixa));
    }
    x.quantidade = FNumeroCurto(*q);
    return {};
}

std::vector<shell::Aviso> SelecaoItensOc::PCancelaQuantidade(int linha)
{
    LinhaSelecaoOc &x = m_linhas.at(std::size_t(linha));
    x.quantidade = S("0");
    x.marca.clear();
    if (m_comGrade)
        return {{shell::TipoMensagem::Informacao, kMsgOcOperacaoCancelada}};
    return {};
}

std::vector<shell::Aviso> SelecaoItensOc::PImportaTodos(db::Conexao &conexao)
{
    std::vector<shell::Aviso> avisos;
    std::set<QString> lotes;
    for (LinhaSelecaoOc &x : m_linhas) {
        if (!x.marca.isEmpty() || x.oc.codItem.isEmpty())
            continue;
        if (FProdutoControlaLote(conexao, x.oc.codItem)) {
            if (lotes.insert(x.oc.codItem).second)
                avisos.push_back({shell::TipoMensagem::Informacao, kMsgProdutoControlaLoteOc});
            continue;
        }
        // The checks of a single mark: nothing left to deliver, or a product the entry already holds.
        if (x.oc.saldo() <= Decimal() || naEntrada(x.oc))
            continue;
        x.marca = kMarcaEscolhida;
        x.quantidade = FNumeroCurto(x.oc.saldo());
    }
    return avisos;
}

int SelecaoItensOc::FLinhasAbertasNaoMarcadas() const
{
    int n = 0;
    for (const LinhaSelecaoOc &x : m_linhas)
        if (!x.oc.codItem.trimmed().isEmpty() && x.marca.trimmed().isEmpty())
            ++n;
    return n;
}

void PPreencheItemDaOc(db::Conexao &conexao, EntradaProdutos &e, const LinhaSelecaoOc &x)
{
    const LinhaOc &l = x.oc;
    const QString data = e.texto(S("Dt_Entrada"));
    const Decimal preco = FPrecoMoedaLocal(conexao, e.sessao(), l, l.precoUnit, data);
    const Decimal desconto = FPrecoMoedaLocal(conexao, e.sessao(), l, l.desconto, data);
    const Decimal quantidade = shell::FValorDigitado(x.quantidade, e.parametros().decimaisQtde);
    const int casasValor = e.parametros().decimaisValor;
    const auto valor = [casasValor](const Decimal &v) {
        return shell::FArredonda(casasValor, v).texto(casasValor, u',');
    };
    const auto dois = [](const Decimal &v) { return shell::FArredonda(2, v).texto(2, u','); };
    e.PCamposEnabled(ParteCampos::Item);
    e.modoItem = shell::ModoTela::Inclusao;
    e.defineTexto(S("CodProd"), l.codItem);
    e.defineTexto(S("MostraProduto"), l.descricao);
    e.defineTexto(S("UnidEnt"), l.unidadeEnt);
    e.defineTexto(S("PrecoNf"), valor(preco));
    e.defineTexto(S("AliqIpi"), dois(l.aliqIpi));
    e.defineTexto(S("AliqIcm"), dois(l.aliqIcms));
    e.defineTexto(S("DescVlr"), valor(desconto));
    e.defineTexto(S("CT"), l.codTribut00);
    e.campo(S("Substrib")).marcado =
        l.substrib && shell::FValorDigitado(e.texto(S("IcmSubstit"))) > Decimal();
    e.defineTexto(S("Quantidade"), quantidade.texto(e.parametros().decimaisQtde, u','));
    e.defineTexto(S("PrecoTotal"), valor(quantidade * (preco - desconto)));
    e.defineTexto(S("TipoFisc"), S("2"));
    e.defineTexto(S("BaseIcm"), S("100,00"));
    e.defineTexto(S("PercDesc"), preco.zero() ? S("0,00") : dois(desconto * Decimal(100) / preco));
    e.ListaGrades = {l.codGrade + u'#' + quantidade.texto(e.parametros().decimaisQtde, u',')};
    e.campo(S("btGrade")).habilitado = l.codGrade != QLatin1String("0000");
    if (!e.preenchido(S("CFOP")))
        e.defineTexto(S("CFOP"), e.campo(S("CCFOP")).texto.left(4));
}

std::set<std::pair<QString, QString>> FItensDaEntrada(db::Conexao &conexao, const EntradaProdutos &e)
{
    std::set<std::pair<QString, QString>> v;
    const ChaveEntrada k = FChaveEntrada(e);
    for (const db::Linha &l : conexao.consultar(
             S("SELECT CODPROD, CODGRADE FROM NFENTRI WHERE CODEMPRESA = :E AND NUMERONF = :N AND "
               "CODFORNEC = :F"),
             {{S("E"), k.codEmpresa}, {S("N"), k.numeroNf}, {S("F"), k.codFornec}}))
        v.insert({l.texto(u"CODPROD").trimmed(), l.texto(u"CODGRADE").trimmed()});
    return v;
}

} // namespace compras
