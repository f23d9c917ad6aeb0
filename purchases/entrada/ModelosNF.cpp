#include "ModelosNF.h"

#include "shell/cadastro/ListaCadastro.h"
#include "shell/texto/Funcoes.h"

namespace compras {

using shell::Botao;
using shell::TipoCampo;

namespace {

shell::BotaoBarra botao(Botao b, const char *legenda, const char *nome)
{
    return {.botao = b, .legenda = QString::fromUtf8(legenda), .nome = QString::fromUtf8(nome)};
}

// The key and description, as every register's listing has them; the register's bar offers none.
const shell::ListaCadastro &listaModelosNF()
{
    static const shell::ListaCadastro l{};
    return l;
}

} // namespace

const shell::DescricaoCadastro &descricaoModelosNF()
{
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadModeloNF"),
        .titulo = QStringLiteral("Cadastro de Modelos de NF"),
        .tabela = QStringLiteral("MODELOSNF"),
        .entidade = QStringLiteral("Modelo de NF;o"),
        .chave = {.campo = QStringLiteral("MODELO"),
                  .tipo = TipoCampo::Texto,
                  .largura = 2,
                  .rotulo = QStringLiteral("Código"),
                  .obrigatorio = true,
                  .mensagemBranco = QStringLiteral("Código não pode ficar em branco!"),
                  .maiusculas = true,
                  .nome = QStringLiteral("Codigo")},
        .normalizaChave =
            [](const QString &chave) {
                const QString t = chave.trimmed();
                return t.isEmpty() ? t : shell::FZeroEsquerda(t, 2);
            },
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .tipo = TipoCampo::Texto,
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true,
                    .mensagemBranco = QStringLiteral("Descrição não pode ficar em branco."),
                    .maiusculas = true,
                    .nome = QStringLiteral("Descricao")}},
        .mensagens = {.chaveEmBranco = QStringLiteral("Código não pode ficar em branco!"),
                      .chaveJaCadastrada = QStringLiteral("Código já cadastrado."),
                      .chaveNaoCadastrada = QStringLiteral("Código não cadastrado."),
                      .tabelaVazia = QStringLiteral("Não existe modelo de NF cadastrado."),
                      .confirmaExclusao = QStringLiteral("Confirma exclusão deste modelo?"),
                      .erroBanco = {{QStringLiteral("I"),
                                     QStringLiteral("Ocorreu um erro durante a inclusão dos dados:\r")},
                                    {QStringLiteral("A"),
                                     QStringLiteral("Ocorreu um erro durante a alteração dos dados:\r")},
                                    {QStringLiteral("E"),
                                     QStringLiteral("Ocorreu um erro durante a exclusão dos dados:\r")}}},
        .lista = &listaModelosNF(),
        .ordemPesquisa = QStringLiteral("MODELO"),
        // No listing: the register prints nothing.
        .barra = {botao(Botao::Incluir, "&Inclusão", "BtInc"), botao(Botao::Alterar, "&Alteração", "BtAlt"),
                  botao(Botao::Excluir, "&Exclusão", "BtExc"), botao(Botao::Consulta, "&Consulta", "BtCons"),
                  botao(Botao::Pesquisa, "&Pesquisa", "BtPesq"), botao(Botao::Ok, "&Ok", "BtOk"),
                  botao(Botao::Cancelar, "&Cancelar", "BtCancelar"),
                  botao(Botao::Anterior, "A&nterior", "BtAnterior"),
                  botao(Botao::Proximo, "P&róximo", "BtProximo"), botao(Botao::Voltar, "&Voltar", "BtVoltar"),
                  botao(Botao::Sair, "&Sair", "BtSair")},
        .colunasPesquisa = {QStringLiteral("MODELO"), QStringLiteral("DESCRICAO")},
    };
    return d;
}

const QStringList &modelosSintegra()
{
    static const QStringList l{
        QStringLiteral("01 - Nota Fiscal"),
        QStringLiteral("1B - Nota Fiscal Avulsa"),
        QStringLiteral("02 - Nota Fiscal de Venda a Consumidor"),
        QStringLiteral("2D - Cupom Fiscal emitido por ECF"),
        QStringLiteral("2E - Bilhete de Passagem emitido por ECF"),
        QStringLiteral("04 - Nota Fiscal de Produtor"),
        QStringLiteral("06 - Nota Fiscal/Conta de Energia Elétrica"),
        QStringLiteral("07 - Nota Fiscal de Serviço de Transporte"),
        QStringLiteral("08 - Conhecimento de Transporte Rodoviário de Cargas"),
        QStringLiteral("8B - Conhecimento de Transporte de Cargas Avulso"),
        QStringLiteral("09 - Conhecimento de Transporte Aquaviário de Cargas"),
        QStringLiteral("10 - Conhecimento Aéreo"),
        QStringLiteral("11 - Conhecimento de Transporte Ferroviário de Cargas"),
        QStringLiteral("13 - Bilhete de Passagem Rodoviário"),
        QStringLiteral("14 - Bilhete de Passagem Aquaviário"),
        QStringLiteral("15 - Bilhete de Passagem e Nota de Bagagem"),
        QStringLiteral("16 - Bilhete de Passagem Ferroviário"),
        QStringLiteral("17 - Despacho de Transporte"),
        QStringLiteral("18 - Resumo de Movimento Diário"),
        QStringLiteral("20 - Ordem de Coleta de Cargas"),
        QStringLiteral("21 - Nota Fiscal de Serviço de Comunicação"),
        QStringLiteral("22 - Nota Fiscal de Serviço de Telecomunicação"),
        QStringLiteral("23 - GNRE"),
        QStringLiteral("24 - Autorização de Carregamento e Transporte"),
        QStringLiteral("25 - Manifesto de Carga"),
        QStringLiteral("26 - Conhecimento de Transporte Multimodal de Cargas"),
        QStringLiteral("27 - Nota Fiscal de Transporte Ferroviário de Cargas"),
        QStringLiteral("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"),
        QStringLiteral("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"),
        QStringLiteral("30 - Bilhete/Recibo do Passageiro"),
        QStringLiteral("55 - Nota Fiscal Eletrônica"),
        QStringLiteral("57 - Conhecimento de Transporte Eletrônico  CT-e"),
    };
    return l;
}

bool FModeloNFCadastrado(db::Conexao &conexao, const QString &modelo)
{
    return !conexao
                .consultar(QStringLiteral("SELECT MODELO FROM MODELOSNF WHERE MODELO = :PMODELO"),
                           {{QStringLiteral("PMODELO"), modelo}})
                .vazio();
}

std::vector<const shell::DescricaoCadastro *> cadastrosCompras()
{
    return {&descricaoModelosNF()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosCompras());
}

} // namespace compras
