#include "Cst.h"

#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

using shell::DescricaoCadastro;
using namespace cadastros::campos;

namespace {

shell::CampoCadastro tipoDapi(const char *campo, const char *nome, const char *rotulo, const char *coluna)
{
    shell::CampoCadastro c = digitos(texto(campo, 2, rotulo));
    c.nome = QString::fromLatin1(nome);
    c.tituloPesquisa = QString::fromUtf8(coluna);
    return c;
}

shell::CampoCadastro parteNaoTributada()
{
    shell::CampoCadastro c = listado(texto("ISENTOOUTRAS", 1, "Parte não tributada é"), {"0", "1"},
                                     {QStringLiteral("Isenta"), QStringLiteral("Outra(s)")});
    c.nome = QStringLiteral("IO");
    c.opcoes = true;
    c.tituloPesquisa = QStringLiteral("Isento/Outras");
    c.inicial = [](db::Conexao &, const shell::Sessao &) { return db::Valor(QStringLiteral("0")); };
    return c;
}

const shell::ListaCadastro &listaCst()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("  CST"),
        .largura = 60,
        .colunas = {{.campo = QStringLiteral("CODTRIBUT"), .coluna = 0, .titulo = QStringLiteral("CST")},
                    {.campo = QStringLiteral("TIPOICMSDAPI"),
                     .coluna = 8,
                     .titulo = QStringLiteral("DAPI Entrada")},
                    {.campo = QStringLiteral("TIPOICMSDAPISAIDA"),
                     .coluna = 22,
                     .titulo = QStringLiteral("DAPI Saída")},
                    {.campo = QStringLiteral("ISENTOOUTRAS"),
                     .coluna = 36,
                     .titulo = QStringLiteral("Isento/Outras")}},
    };
    return l;
}

} // namespace

const DescricaoCadastro &descricaoCst()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCST"),
        .titulo = QStringLiteral("Cadastro de CST"),
        .tabela = QStringLiteral("CST"),
        .entidade = QStringLiteral("CST;o"),
        .chave =
            [] {
                shell::CampoCadastro c = codigo("CODTRIBUT", 3, "Cod. Tributário");
                c.nome = QStringLiteral("CodTrib");
                c.tituloPesquisa = QStringLiteral("CST");
                return c;
            }(),
        .campos = {tipoDapi("TIPOICMSDAPI", "TipoICMS", "Tipo ICMS DAPI Entrada", "DAPI Entrada"),
                   tipoDapi("TIPOICMSDAPISAIDA", "TipoICMSSaida", "Tipo ICMS DAPI Saída", "DAPI Saída"),
                   parteNaoTributada()},
        .mensagens = {.chaveEmBranco = QStringLiteral("Código não pode ficar em branco !"),
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastradoEspaco,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Tabela vazia !"),
                      .confirmaExclusao = {},
                      .tabelaVaziaPorModo = {{QStringLiteral("E"),
                                              QStringLiteral(
                                                  "Não há registro nesta tabela para ser excluído!")}}},
        .lista = &listaCst(),
        .botoes = {{.nome = QStringLiteral("btCFOP"),
                    .legenda = QStringLiteral("CFOP"),
                    .quando = shell::BotaoCadastro::Quando::Sempre}},
        .barra =
            {{.botao = shell::Botao::Incluir,
              .nome = QStringLiteral("BtIncluir"),
              .dica = QStringLiteral("Incluir")},
             {.botao = shell::Botao::Alterar,
              .nome = QStringLiteral("BtAlterar"),
              .dica = QStringLiteral("Alterar")},
             {.botao = shell::Botao::Excluir,
              .nome = QStringLiteral("BtExcluir"),
              .dica = QStringLiteral("Excluir")},
             {.botao = shell::Botao::Consulta,
              .nome = QStringLiteral("BtConsultar"),
              .dica = QStringLiteral("Consulta")},
             {.botao = shell::Botao::Pesquisa,
              .nome = QStringLiteral("BtPesquisar"),
              .dica = QStringLiteral("F8 - Pesquisa")},
             {.botao = shell::Botao::Ok, .nome = QStringLiteral("BtOk"), .dica = QStringLiteral("Confirmar")},
             {.botao = shell::Botao::Cancelar,
              .nome = QStringLiteral("BtCancelar"),
              .dica = QStringLiteral("Cancelar")},
             {.botao = shell::Botao::Voltar, .nome = QStringLiteral("BtVoltar")},
             {.botao = shell::Botao::Sair, .nome = QStringLiteral("BtSair"), .dica = QStringLiteral("Sair")}},
        .colunasPesquisa = {QStringLiteral("CODTRIBUT"), QStringLiteral("TIPOICMSDAPI"),
                            QStringLiteral("TIPOICMSDAPISAIDA"), QStringLiteral("ISENTOOUTRAS")},
    };
    return d;
}

std::vector<CfopPermitido> FCfopsDoCst(db::Conexao &conexao, const QString &cst)
{
    std::vector<CfopPermitido> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CFOP FROM CST_CFOP WHERE CODTRIBUT = :PCODTRIBUT ORDER BY CFOP"),
             {{QStringLiteral("PCODTRIBUT"), cst}})) {
        const QString cfop = l.texto(u"CFOP").trimmed();
        if (const std::optional<QString> d = shell::nomeCadastrado(conexao, cadastros::pesquisaCfop(), cfop))
            v.push_back({cfop, *d});
    }
    return v;
}

QString FDescricaoCfop(db::Conexao &conexao, const QString &cfop)
{
    return shell::nomePorCodigo(conexao, cadastros::pesquisaCfop(), cfop);
}

QString FLocalizaCfop(db::Conexao &conexao, const QString &texto, QString &cfop)
{
    cfop = texto.trimmed();
    if (cfop.isEmpty())
        return QStringLiteral("O CFOP não pode ficar em branco !");
    cfop = shell::FZeroEsquerda(cfop, 4);
    return cadastros::FCfopCadastrado(conexao, cfop) ? QString() : QStringLiteral("CFOP não Encontrado !");
}

void PExcluiCfopsDoCst(db::Conexao &conexao, const QString &cst)
{
    conexao.executar(QStringLiteral("DELETE FROM CST_CFOP WHERE CODTRIBUT = :PCODTRIBUT"),
                     {{QStringLiteral("PCODTRIBUT"), cst}});
}

void PGravaCfopsDoCst(db::Conexao &conexao, const QString &cst, const QStringList &cfops)
{
    conexao.executar(QStringLiteral("DELETE FROM CST_CFOP WHERE CODTRIBUT = :PCODTRIBUT"),
                     {{QStringLiteral("PCODTRIBUT"), cst}});
    for (const QString &cfop : cfops)
        conexao.executar(
            QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES (:PCODTRIBUT, :PCFOP)"),
            {{QStringLiteral("PCODTRIBUT"), cst}, {QStringLiteral("PCFOP"), cfop}});
}

QString FPerguntaExclusaoCst(const QString &codigo, const QString &entrada, const QString &saida,
                             const QString &parte)
{
    return QStringLiteral("Confirma Exclusão do CST \rCod. Tributário ") + codigo + QStringLiteral("\r") +
           QStringLiteral("Tipo ICMS DAPI Entrada ") + entrada + QStringLiteral("\r") +
           QStringLiteral("Tipo ICMS DAPI Saída   ") + saida + QStringLiteral("\r") + parte +
           QStringLiteral(" ?");
}

} // namespace produtos
