#include "pdv/KitsPdv.h"

#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "security/SenhaLiberacao.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal precoComponente(db::Conexao &cx, const OpcoesKit &o, const QString &codProd)
{
    const std::optional<db::Linha> p = produtos::FProdutoVenda(cx, o.codEmpresa, o.precoPorFilial, codProd);
    return p ? p->decimal(FCampoPrecoKit(o.precoKit)) : Decimal();
}

QString sim(db::Conexao &cx, const char *sql, const char *coluna)
{
    const db::Resultado r = cx.consultar(QString::fromUtf8(sql));
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed().toUpper();
}

} // namespace

QString FCampoPrecoKit(int precoKit)
{
    return precoKit >= 2 && precoKit <= 4 ? S("PRECO%1").arg(precoKit) : S("PRECO");
}

QStringList FLinhasComponentesKit(db::Conexao &cx, const ChavePedido &pedido, const QString &codKit,
                                  const Decimal &quantidade, int precoKit, const QString &mascaraPreco)
{
    std::vector<estoque::ComponenteKitImpresso> componentes;
    if (precoKit != 0) {
        const db::Resultado r = cx.consultar(
            S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT WHERE CODEMPRESA = :PCODEMPRESA AND "
              "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODKIT = :PCODKIT ORDER BY CODPROD"),
            {{S("PCODEMPRESA"), pedido.codEmpresa},
             {S("PTIPOPEDIDO"), pedido.tipoPedido},
             {S("PCODPEDIDO"), pedido.codPedido},
             {S("PCODKIT"), codKit}});
        for (const db::Linha &l : r)
            componentes.push_back({l.texto(u"CODPROD"), l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT")});
        if (!componentes.empty())
            return estoque::FLinhasComponentesKit(cx, componentes, mascaraPreco);
    }
    for (const auto &[cod, porKit] : FComponentesKitPadrao(cx, codKit))
        componentes.push_back({cod, porKit * quantidade, std::nullopt});
    return estoque::FLinhasComponentesKit(cx, componentes, mascaraPreco);
}

std::vector<std::pair<QString, Decimal>> FComponentesKitPadrao(db::Conexao &cx, const QString &codKit)
{
    std::vector<std::pair<QString, Decimal>> c;
    for (const db::Linha &l :
         cx.consultar(S("SELECT CODPROD, QUANTIDADE FROM KITPADRAO WHERE CODKIT = :PCODKIT ORDER BY CODPROD"),
                      {{S("PCODKIT"), codKit}}))
        c.emplace_back(l.texto(u"CODPROD"), l.decimal(u"QUANTIDADE"));
    return c;
}

bool PCarregaComponentesKit(db::Conexao &cx, PedidoBalcao &pedido, const QString &codKit,
                            const Decimal &quantidade, const OpcoesKit &opcoes)
{
    const auto padrao = FComponentesKitPadrao(cx, codKit);
    if (padrao.empty())
        return false;
    auto it = std::find_if(pedido.kits.begin(), pedido.kits.end(),
                           [&](const KitPedido &k) { return k.codKit == codKit && !k.componentes.empty(); });
    KitPedido kit;
    if (it != pedido.kits.end())
        kit = *it;
    else {
        kit.codKit = codKit;
        for (const auto &[cod, q] : padrao) {
            const std::optional<produtos::Produto> p = produtos::FLeProduto(cx, cod);
            kit.componentes.push_back(
                {cod, p ? p->descricao.trimmed() : QString(), q, precoComponente(cx, opcoes, cod)});
        }
    }
    if (opcoes.servicos) {
        KitPedido editado = kit;
        if (opcoes.servicos->alteraComponentes(editado, quantidade))
            kit = std::move(editado);
    }
    const auto vazio = std::find_if(pedido.kits.begin(), pedido.kits.end(),
                                    [&](const KitPedido &k) { return k.codKit == codKit; });
    if (vazio != pedido.kits.end())
        *vazio = std::move(kit);
    else
        pedido.kits.push_back(std::move(kit));
    return true;
}

Decimal FQuantidadeExigida(const Decimal &porKit, const Decimal &quantidade)
{
    const Decimal q = porKit * quantidade;
    Decimal inteiro = q.arredondado(0, Decimal::Arredondamento::Truncar);
    if (inteiro < q)
        inteiro += Decimal(1);
    return inteiro;
}

shell::Recusa FConfereComponentesKit(db::Conexao &cx, const QString &codKit, const Decimal &quantidade,
                                     const std::vector<ComponenteEscaneado> &escaneados)
{
    for (const auto &[cod, porKit] : FComponentesKitPadrao(cx, codKit)) {
        Decimal contado;
        for (const ComponenteEscaneado &e : escaneados)
            if (e.codKit == codKit && e.codigo == cod)
                contado = e.quantidade;
        if (contado != FQuantidadeExigida(porKit, quantidade))
            return shell::Recusa::de(S("O componente '") + cod + S("' do kit ") + codKit +
                                         S(" está com a quantidade inválida!") + S("\r") +
                                         S("Favor validar os componentes do kit."),
                                     S("GridPDV"));
    }
    return {};
}

ValidacaoComponentesKit::ValidacaoComponentesKit(db::Conexao &conexao,
                                                 std::vector<ComponenteEscaneado> &escaneados,
                                                 const QString &codKit, const Decimal &quantidade)
    : m_cx(conexao), m_escaneados(escaneados), m_codKit(codKit)
{
    m_valida = sim(conexao, "SELECT VALIDACOMPONENTESKIT FROM PARAPDV", "VALIDACOMPONENTESKIT") == u"S";
    if (!m_valida)
        return;
    const db::Resultado pk = conexao.consultar(S("SELECT PRECOKIT FROM PARAPDV"));
    m_precoKit = pk.vazio() ? 0 : int(pk.primeira().inteiro(u"PRECOKIT"));
    for (const auto &[cod, porKit] : FComponentesKitPadrao(conexao, codKit))
        m_exigidos.emplace_back(cod, FQuantidadeExigida(porKit, quantidade));
    if (const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codKit)) {
        unidade = p->unidadeSaida.trimmed();
        descricao = p->descricao.trimmed();
    }
}

std::vector<ComponenteEscaneado> ValidacaoComponentesKit::linhas() const
{
    std::vector<ComponenteEscaneado> l;
    std::copy_if(m_escaneados.begin(), m_escaneados.end(), std::back_inserter(l),
                 [&](const ComponenteEscaneado &e) { return e.codKit == m_codKit; });
    return l;
}

shell::Recusa ValidacaoComponentesKit::informaProduto(const QString &texto,
                                                      const std::function<std::optional<QString>()> &senha)
{
    if (texto.trimmed().isEmpty())
        return shell::Recusa::de(S("Informe um produto."), S("edtProduto"));
    const produtos::ChavesPesquisa c = produtos::FChavesPesquisa(m_cx);
    const std::optional<QString> achado =
        produtos::FCodigoPorChaves(m_cx, texto.trimmed(), {c.Chave1, c.Chave2, c.Chave3});
    const QString codigo = achado.value_or(QString());
    if (!achado || std::none_of(m_exigidos.begin(), m_exigidos.end(),
                                [&](const auto &e) { return e.first == codigo.left(6); }))
        return shell::Recusa::de(S("Este produto não faz parte do Kit!"), S("edtProduto")).limpando();
    if (m_precoKit > 0) {
        OpcoesKit o;
        o.precoKit = m_precoKit;
        if (precoComponente(m_cx, o, codigo).zero()) {
            shell::Recusa r;
            r.avisa(S("O preço do produto é zero.\r  Favor digitar a senha de liberação."));
            const std::optional<QString> s = senha ? senha() : std::nullopt;
            if (!s || !seguranca::FConfereSenhaLiberacao(m_cx, *s)) {
                r.texto = S("Senha de Liberação incorreta!");
                r.tipo = shell::TipoMensagem::Erro;
                r.campo = S("edtProduto");
                r.limpaCampo = true;
                return r;
            }
        }
    }
    const auto it = std::find_if(m_escaneados.begin(), m_escaneados.end(), [&](const ComponenteEscaneado &e) {
        return e.codKit == m_codKit && e.codigo == codigo;
    });
    if (it != m_escaneados.end())
        it->quantidade += Decimal(1);
    else {
        const std::optional<produtos::Produto> p = produtos::FLeProduto(m_cx, codigo);
        m_escaneados.push_back({m_codKit, codigo, p ? p->descricao.trimmed() : QString(), Decimal(1)});
    }
    return {};
}

void ValidacaoComponentesKit::removeComponente(const QString &codigo)
{
    std::erase_if(m_escaneados,
                  [&](const ComponenteEscaneado &e) { return e.codKit == m_codKit && e.codigo == codigo; });
}

void ValidacaoComponentesKit::limpa()
{
    std::erase_if(m_escaneados, [&](const ComponenteEscaneado &e) { return e.codKit == m_codKit; });
}

void ValidacaoComponentesKit::sair()
{
    limpa();
}

shell::Recusa ValidacaoComponentesKit::ok()
{
    for (const auto &[cod, exigido] : m_exigidos) {
        Decimal contado;
        for (const ComponenteEscaneado &e : m_escaneados)
            if (e.codKit == m_codKit && e.codigo == cod)
                contado = e.quantidade;
        if (contado != exigido)
            return shell::Recusa::de(S("O componente '") + cod + S("' está com a quantidade inválida!"),
                                     S("edtProduto"));
    }
    return {};
}

} // namespace pdv
