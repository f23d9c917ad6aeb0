#include "Subgrupos.h"

#include "Classificacao.h"

#include "products/MensagensProdutos.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace produtos {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

constexpr int ColunaGrupo = 0, ColunaDescricaoGrupo = 13;

const shell::ListaCadastro &listaSubgrupos()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Sub-Grupos"),
        .largura = 90,
        .colunas =
            {{.campo = QStringLiteral("CODGRUPO"), .coluna = ColunaGrupo, .titulo = QStringLiteral("Codigo")},
             {.campo = QStringLiteral("CODGRUPO"),
              .coluna = ColunaDescricaoGrupo,
              .titulo = QStringLiteral("Grupo"),
              .pesquisa = &pesquisaGrupos()},
             // The caption stands three columns left of the codes.
             {.campo = QStringLiteral("CODSUBGRUPO"),
              .coluna = 38,
              .titulo = QStringLiteral("Sub-Grupo"),
              .colunaTitulo = 35},
             {.campo = QStringLiteral("DESCRICAO"), .coluna = 58, .titulo = QStringLiteral("Descrição")}},
        .ordem = {QStringLiteral("CODGRUPO"), QStringLiteral("CODSUBGRUPO")},
    };
    return l;
}

shell::CampoCadastro campoGrupo()
{
    shell::CampoCadastro c = exigido(pesquisa("CODGRUPO", 3, "Grupo", pesquisaGrupos()),
                                     "Código do grupo não pode ficar em branco !");
    c.mensagemValores = shell::kMsgCodigoGrupoNaoCadastrado;
    c.tituloPesquisa = QStringLiteral("Cod. Grupo");
    return c;
}

QString motivoProdutos(const RegistroCadastro &r)
{
    return QStringLiteral("O SubGrupo ") + textoDe(r, "CODSUBGRUPO") + QStringLiteral(" - ") +
           textoDe(r, "DESCRICAO") +
           QStringLiteral(" não poderá ser excluído pois existe(m) Produto(s) utilizando o mesmo.");
}

} // namespace

QString FNormalizaSubgrupo(const QString &codigo)
{
    const QString t = codigo.trimmed();
    return shell::FValidaInteiro(t) ? shell::FZeroEsquerda(t, 3) : t;
}

const DescricaoCadastro &descricaoSubgrupos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdProSG"),
        .titulo = QStringLiteral("Cadastro de Subgrupos de Produtos "),
        .tabela = QStringLiteral("SUBGRUP"),
        .entidade = QStringLiteral("Subgrupo;o"),
        .chave =
            [] {
                shell::CampoCadastro c = texto("CODSUBGRUPO", 3, "Subgrupo");
                c.tituloPesquisa = QStringLiteral("Cod. Sub-Grupo");
                return c;
            }(),
        .normalizaChave = FNormalizaSubgrupo,
        .chaveMestre = QStringLiteral("CODGRUPO"),
        .campos = {campoGrupo(), exigido(maiusculo(texto("DESCRICAO", 30, "Descrição", true)),
                                         "Descrição não deve ficar em branco !")},
        .mensagens = {.chaveEmBranco = QStringLiteral("Código de sub-grupo não pode ficar em branco !"),
                      .chaveJaCadastrada = QStringLiteral("Código de sub-grupo já cadastrado !"),
                      .chaveNaoCadastrada = QStringLiteral("Código de sub-grupo não cadastrado !"),
                      .tabelaVazia = QStringLiteral("Não existem sub-grupos cadastrados !"),
                      .confirmaExclusao = shell::kMsgConfirmaExclusaoMaiuscula,
                      .mestreVazio = QStringLiteral("Não existem grupos cadastrados !")},
        .lista = &listaSubgrupos(),
        .bloqueiosExclusao = {{.tabela = QStringLiteral("PRODUTO"),
                               .campo = QStringLiteral("CODSUBGRUPO"),
                               .mensagem = {},
                               .campoMestre = QStringLiteral("CODGRUPO"),
                               .mensagemDe = motivoProdutos}},
        .excluiNaPesquisa = true,
        .propoeCodigo = true,
        .registraMudanca = integracaoEm(QStringLiteral("SubGrup")),
    };
    return d;
}

void PMontaListaSubgrupos(db::Conexao &conexao, const shell::Sessao &sessao, shell::PedidoLista &pedido)
{
    shell::PMontaListaCadastro(conexao, sessao, descricaoSubgrupos(), pedido);
    QString anterior;
    bool primeira = true;
    for (shell::LinhaLista &l : pedido.linhas) {
        QString grupo;
        for (const auto &[coluna, texto] : l.textos)
            if (coluna == ColunaGrupo)
                grupo = texto;
        if (!primeira && grupo == anterior)
            std::erase_if(l.textos, [](const auto &t) {
                return t.first == ColunaGrupo || t.first == ColunaDescricaoGrupo;
            });
        primeira = false;
        anterior = grupo;
    }
}

} // namespace produtos
