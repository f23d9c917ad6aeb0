#include "AlteraKit.h"

#include "pdv/KitsPdv.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

shell::Recusa aviso(const QString &texto, bool limpa)
{
    shell::Recusa r = shell::Recusa::de(texto);
    r.limpaCampo = limpa;
    return r;
}

std::optional<Decimal> quantidadeDe(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::deTexto(t);
}

} // namespace

std::vector<ComponenteKit> FComponentesDoKit(db::Conexao &c, const estoque::TKit &kit)
{
    std::vector<ComponenteKit> v;
    if (!kit.FRetornaComponentes())
        return v;
    const estoque::TComponentesKit &l = *kit.FRetornaComponentes();
    for (int i = 0; i < l.quantidade(); ++i) {
        const estoque::TComponenteKit &comp = *l.item(i);
        const std::optional<produtos::Produto> p = produtos::FLeProduto(c, comp.FRetornaCodProd());
        v.push_back({comp.FRetornaCodProd(), p ? p->descricao.trimmed() : QString(),
                     comp.FRetornaQuantidade(), comp.FRetornaPreco()});
    }
    return v;
}

std::unique_ptr<estoque::TComponentesKit> FListaDosComponentes(const std::vector<ComponenteKit> &componentes)
{
    auto l = std::make_unique<estoque::TComponentesKit>();
    for (const ComponenteKit &c : componentes) {
        auto comp = std::make_unique<estoque::TComponenteKit>();
        comp->PAtribuiCodProd(c.codProd);
        comp->PAtribuiQuantidade(c.quantidade);
        comp->PAtribuiPreco(c.precoUnit);
        l->adiciona(std::move(comp));
    }
    return l;
}

ModeloAlteraKit::ModeloAlteraKit(db::Conexao &conexao, const QString &codKit,
                                 const std::vector<ComponenteKit> &componentes, bool editavel)
    : m_conexao(conexao), m_codKit(codKit), m_editavel(editavel)
{
    if (const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codKit))
        m_descricaoKit = p->descricao.trimmed();
    for (const ComponenteKit &c : componentes)
        linhas.push_back({c.codProd, c.descricao, c.quantidade.texto(c.quantidade.escala(), QLatin1Char(',')),
                          c.precoUnit});
    if (linhas.empty())
        linhas.push_back({});
}

shell::Recusa ModeloAlteraKit::validaLinha(int i)
{
    Linha &l = linhas.at(std::size_t(i));
    const QString texto = l.codigo.trimmed();
    if (texto.isEmpty())
        return {};
    QStringList chaves;
    for (const char *c : {"CHAVE1", "CHAVE2", "CHAVE3"})
        chaves << shell::FValorParametro(m_conexao, "PARAPESQ", c).trimmed();
    if (chaves.join(QString()).isEmpty())
        chaves = {S("Código Produto")};
    const std::optional<QString> codigo = produtos::FCodigoPorChaves(m_conexao, texto, chaves);
    const std::optional<produtos::Produto> p =
        codigo ? produtos::FLeProduto(m_conexao, *codigo) : std::optional<produtos::Produto>();
    if (!p || p->ativo.trimmed() == QLatin1String("N"))
        return aviso(S("Produto não encontrado."), false);
    const auto limpa = [&](const char *motivo) {
        l = Linha{};
        return aviso(QString::fromUtf8(motivo), true);
    };
    if (p->prodBloqueado.trimmed() == QLatin1String("S"))
        return limpa("Produto bloqueado para venda.");
    if (p->grade >= 1)
        return limpa("Este produto controla grade e não poderá fazer parte da composição de um kit.");
    if (p->controleSerie.trimmed() == QLatin1String("S"))
        return limpa("Este produto controla série e não poderá fazer parte da composição de um kit.");
    if (p->controleLote.trimmed() == QLatin1String("S"))
        return limpa("Este produto controla lote e não poderá fazer parte da composição de um kit.");
    const QString cod = p->codProd.trimmed();
    if (cod == m_codKit.trimmed())
        return limpa("Produto não pode ser o mesmo produto do kit.");
    for (int j = 0; j < int(linhas.size()); ++j)
        if (j != i && linhas[std::size_t(j)].codigo.trimmed() == cod)
            return aviso(S("Produto já informado para essa listagem."), false);
    // The column PARAORC.PRECOKIT names, from the fixed list of price columns.
    bool ok = false;
    const int coluna = shell::FValorParametro(m_conexao, "PARAORC", "PRECOKIT").trimmed().toInt(&ok);
    const std::optional<db::Linha> precos = produtos::FProdutoVenda(m_conexao, QString(), S("N"), cod);
    l.codigo = cod;
    l.descricao = p->descricao.trimmed();
    l.preco = precos ? precos->decimal(pdv::FCampoPrecoKit(ok ? coluna : 1)) : Decimal();
    return {};
}

shell::Recusa ModeloAlteraKit::validaQuantidade(int i)
{
    Linha &l = linhas.at(std::size_t(i));
    if (l.codigo.trimmed().isEmpty())
        return {};
    const std::optional<Decimal> q = quantidadeDe(l.quantidade);
    if (!q || q->sinal() <= 0) {
        l.quantidade.clear();
        shell::Recusa r =
            shell::Recusa::de(S("Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"), {},
                              shell::TipoMensagem::Informacao);
        r.limpaCampo = true;
        return r;
    }
    shell::Recusa f = shell::FValidaFracionado(m_conexao, l.codigo, q->texto());
    if (f.recusada()) {
        l.quantidade.clear();
        f.limpaCampo = true;
    }
    return f;
}

void ModeloAlteraKit::exclui(int i)
{
    if (!m_editavel || i < 0 || i >= int(linhas.size()))
        return;
    if (linhas.size() == 1)
        linhas[0] = Linha{};
    else
        linhas.erase(linhas.begin() + i);
}

bool ModeloAlteraKit::insere()
{
    if (!m_editavel || (!linhas.empty() && linhas.back().vazia()))
        return false;
    linhas.push_back({});
    return true;
}

shell::Recusa ModeloAlteraKit::confirma(int &linhaRecusada)
{
    for (int i = 0; i < int(linhas.size()); ++i) {
        linhaRecusada = i;
        if (shell::Recusa r = validaLinha(i))
            return r;
        if (shell::Recusa r = validaQuantidade(i))
            return r;
    }
    linhaRecusada = -1;
    return {};
}

std::vector<ComponenteKit> ModeloAlteraKit::resultado() const
{
    std::vector<ComponenteKit> v;
    for (const Linha &l : linhas)
        if (!l.codigo.trimmed().isEmpty())
            v.push_back(
                {l.codigo.trimmed(), l.descricao, quantidadeDe(l.quantidade).value_or(Decimal()), l.preco});
    return v;
}

} // namespace faturamento
