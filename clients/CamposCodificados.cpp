#include "clients/CamposCodificados.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace clientes {

namespace {

QString t(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

const std::vector<CampoCodificado> &camposCodificados()
{
    static const std::vector<CampoCodificado> campos = {
        {u"CodClasCli", u"MostraStatus", u"CLASCLI", u"CODCLASCLI", u"DESCRICAO", u"CODCLASCLI", 3,
         u"Status inválido.", u"Status inválido.", false, true, u"Complementares", u"CodSegmento",
         u"Cadastro de Status de Clientes",
         u"Clique no botão ao lado ou tecle F2 para incluir uma classificação."},
        {u"CodSegmento", u"MostraSegmento", u"CADSEGM", u"CODSEGMENTO", u"DESCRICAO", u"DESCRICAO", 3,
         u"Segmento inválido.", u"Segmento inválido.", false, true, u"Complementares", u"CodVendend1",
         u"Cadastro de Segmento de Mercado",
         u"Clique no botão ao lado ou tecle F2 para incluir um segmento."},
        {u"CodVendend1", u"MostraVendedor", u"VENDEND", u"CODVENDEDOR", u"NOME", u"NOME", 4,
         u"Vendedor inválido.", u"Vendedor inválido.", false, true, u"Complementares", u"CodTranspt",
         u"Cadastro de Vendedores", u"Clique no botão ao lado ou tecle F2 para incluir um vendedor."},
        {u"CodTranspt", u"MostraTransportadora", u"TRANSPT", u"CODTRANSPT", u"NOME", u"CODTRANSPT", 4,
         u"Transportadora inválida.", u"Transportadora inválida.", false, true, u"Complementares",
         u"CodPrazo", u"Cadastro de Transportadoras",
         u"Clique no botão ao lado ou tecle F2 para incluir uma transportadora."},
        {u"CodPrazo", u"MostraPrazo", u"CONDPAG", u"CODPRAZO", u"DESCRICAO", u"DESCRICAO", 3,
         u"Prazo inválido.", u"Prazo inválido.", false, true, u"Complementares", u"CtCtBred",
         u"Cadastro de Prazos de Pagamento", u"Clique no botão ao lado ou tecle F2 para incluir um prazo."},
        {u"CtCtBred", u"MostraContaContabil", u"CONTACT", u"CONTAREDU", u"DESCRICAO", u"CONTAREDU", 0,
         u"Conta contábil inválida.", u"Conta contábil não cadastrada.", false, true, u"Complementares",
         u"EMail", u"", u"Clique no botão ao lado ou tecle F2 para incluir uma conta contábil."},
        // The sale type's warning leaves the page and the focus as they are.
        {u"CodTVenda", u"MostraTVenda", u"TIPOVENDA", u"CODTVENDA", u"DESCRICAO", u"DESCRICAO", 4,
         u"Tipo de venda não cadastrado.", u"Tipo de venda não cadastrado.", true, false, u"", u"", u"", u""},
        {u"CodRota", u"MostraRota", u"ROTAS", u"CODROTA", u"NOMEROTA", u"NOMEROTA", 5,
         u"Rota não cadastrada.", u"Rota não cadastrada.", false, true, u"Complementares", u"CodSegmento",
         u"", u""},
        {u"CodOpCel", u"MostraOpCel", u"OPERADORASCEL", u"CODOPCEL", u"NOME", u"NOME", 3,
         u"Código de operadora de celular inválido.", u"Operadora de celular não cadastrada.", false, true,
         u"Dados Iniciais", u"", u"Operadoras de Telefonia Celular", u""},
        {u"CodPais", u"MostraPais", u"PAISES", u"CODPAIS", u"NOMEPAIS", u"CODPAIS", 4,
         u"Código não cadastrado!", u"Código não cadastrado!", true, true, u"Dados Iniciais", u"",
         u"Cadastro de Países", u""},
    };
    return campos;
}

const CampoCodificado *campoCodificado(QStringView campo)
{
    for (const CampoCodificado &c : camposCodificados())
        if (campo.compare(QStringView(c.campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString FCodigoLookup(const CampoCodificado &campo, const QString &texto)
{
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return {};
    if (campo.largura == 0)
        return shell::FValidaInteiro(s) ? QString::number(s.toLongLong()) : QString();
    return shell::FZeroEsquerda(s, campo.largura);
}

std::vector<ItemLookup> FListaLookup(db::Conexao &conexao, const CampoCodificado &campo)
{
    std::vector<ItemLookup> itens;
    if (!shell::FExisteTabela(conexao, t(campo.tabela)))
        return itens;
    QString filtro;
    if (t(campo.tabela) == u"VENDEND" &&
        shell::FExisteCampo(conexao, QStringLiteral("VENDEND"), QStringLiteral("ATIVO")))
        filtro = QStringLiteral(" WHERE ATIVO = 'S'");
    // Table and columns come from the fixed table above.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT %1 AS CODIGO, %2 AS DESCRICAO FROM %3%4 ORDER BY %5")
            .arg(t(campo.coluna), t(campo.descricao), t(campo.tabela), filtro, t(campo.ordem)));
    itens.reserve(std::size_t(r.quantidade()));
    for (const db::Linha &l : r)
        itens.push_back({l.texto(u"CODIGO").trimmed(), l.texto(u"DESCRICAO").trimmed()});
    return itens;
}

namespace {

std::optional<QString> leLookup(db::Conexao &conexao, const CampoCodificado &campo, const QString &codigo)
{
    const QString chave = FCodigoLookup(campo, codigo);
    if (chave.isEmpty() || !shell::FExisteTabela(conexao, t(campo.tabela)))
        return std::nullopt;
    db::Valor valor = chave;
    if (campo.largura == 0)
        valor = std::int64_t(chave.toLongLong());
    const shell::PesquisaCampo pesquisa{t(campo.tabela), t(campo.coluna), t(campo.descricao)};
    return shell::nomeCadastrado(conexao, pesquisa, valor);
}

} // namespace

QString FDescricaoLookup(db::Conexao &conexao, const CampoCodificado &campo, const QString &codigo)
{
    return leLookup(conexao, campo, codigo).value_or(QString()).trimmed();
}

bool FExisteLookup(db::Conexao &conexao, const CampoCodificado &campo, const QString &codigo)
{
    return leLookup(conexao, campo, codigo).has_value();
}

} // namespace clientes
