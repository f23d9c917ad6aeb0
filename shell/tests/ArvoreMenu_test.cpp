#include "shell/inicio/ArvoreMenu.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace shell;

namespace {

struct Esperado
{
    const char *caminho;
    const char *nome;
    const char *legenda;
    const char *dica;
    const char *atalho;
    bool visivel;
    bool habilitado;
};

// The leaf items in menu order, as the users know them.
const Esperado kFolhas[] = {
    {"Consultas", "PesqCh", "&Cheques em Aberto", "FPesqCheques", "Ctrl+P", true, true},
    {"Consultas", "MvProd", "&Movimento Por Produto", "FCoKardex", "Ctrl+M", true, true},
    {"Consultas", "VdPrePra", "Vendas por preço praticado", "Vendas por preço praticado", "", true, true},
    {"Consultas / Gráficos do ECF", "HrPico", "&Horário de Pico", "FHorPico", "", false, true},
    {"Consultas / Gráficos do ECF", "VenFrent", "Vendas por &Frentistas", "FVendFrent", "", true, true},
    {"Consultas", "CxaCent", "C&aixa Centralizado", "FCaixaCentr", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00002", "&Produtos", "FCdProd", "Ctrl+P", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00003", "&Grupos", "FCdGrupo", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00004", "&Sub-grupos", "FCdProSG", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00005", "Classificação &Fiscal", "FCdClasFi", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00034", "&Mensagens Tributárias", "FCdMenTb", "", true, true},
    {"Cadastros / Produtos / Serviços / Grades/Especificação", "Cad00007", "&Grade Comum/Especial", "CdGrade",
     "", true, true},
    {"Cadastros / Produtos / Serviços / Grades/Especificação", "Cad00008", "Grade &Composta", "fcadTsubgrade",
     "", true, true},
    {"Cadastros / Produtos / Serviços / Grades/Especificação", "Cad00009", "&Definir grades para os produtos",
     "FProdGrade", "", true, true},
    {"Cadastros / Produtos / Serviços / Grades/Especificação", "Cad00010", "Definição Automatica", "FDefAut",
     "", true, true},
    {"Cadastros / Produtos / Serviços", "MCdLocz", "&Localização", "CdLocProd", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00011", "F&abricantes", "FCdFabri", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00012", "&Relação de Fornecedores", "FCdPrFor", "", true, true},
    {"Cadastros / Produtos / Serviços", "Cad00013", "&Unidades de Vendas", "FCdUnid", "", true, true},
    {"Cadastros / Produtos / Serviços", "TbFrete", "Tabela de Fr&etes a Cobrar do Cliente", "FCdTbFret", "",
     true, true},
    {"Cadastros / Produtos / Serviços", "CST", "CST", "FCST", "", true, true},
    {"Cadastros / Clientes", "Cad00018", "&Clientes", "FCadClie", "", true, true},
    {"Cadastros / Clientes", "Cad00019", "C&ontrato de Abastecimento", "FAutAbast", "", true, true},
    {"Cadastros / Clientes", "Cad00035", "Altera &Preços Promocionais", "FAlteraPrecoProm", "", true, true},
    {"Cadastros / Clientes", "Cad00020", "C&lassificação de Clientes", "FCdClCli", "", true, true},
    {"Cadastros / Clientes", "Cad00021", "&Administradoras de Cartões/Convênios", "FCdAdmCC", "", true, true},
    {"Cadastros / Clientes", "Cad00022", "&Liberação do Cadastro", "FLibCad", "", true, true},
    {"Cadastros / Clientes", "InclCre", "C&rédito", "FIncCr", "", false, true},
    {"Cadastros / Clientes", "CdOpCel", "&Operadoras de Celular", "FCdOpCel", "", true, true},
    {"Cadastros / Clientes", "CadPais", "&Países", "FCadPaises", "", true, true},
    {"Cadastros / Clientes", "CartaCli", "Cartas e E-&mails", "FFiltroCl", "", true, true},
    {"Cadastros / Vendedores / Frentistas", "Cad00015", "&Vendedores", "FCdVende", "", true, true},
    {"Cadastros / Vendedores / Frentistas", "Cad00016", "&Praça de Trabalho", "FCdPractr", "", true, true},
    {"Cadastros / Fornecedores", "Cad00037", "&Fornecedores", "FCdForne", "", true, true},
    {"Cadastros / Fornecedores", "Cad00038", "&Tipos de Fornecedores", "CadTipFor", "", true, true},
    {"Cadastros", "Cad00023", "Tan&ques de Combustíveis", "FCadTanques", "", true, true},
    {"Cadastros", "Cad00024", "&Bombas / Bicos", "FCadBombas", "", true, true},
    {"Cadastros", "TabMed", "Tabela de &Medição Física", "FTabelaMedica", "", true, true},
    {"Cadastros", "Turnos1", "Tu&rnos", "CadTurnos", "", true, true},
    {"Cadastros / Cidades/Estados/Bairros", "Cad00026", "&Cidades", "CadCid", "", true, true},
    {"Cadastros / Cidades/Estados/Bairros", "Cad00027", "&Estados", "CadEST", "", true, true},
    {"Cadastros / Cidades/Estados/Bairros", "Cad00028", "Bairros", "FrmCadBairro", "", true, true},
    {"Cadastros / Segmento de Mercado", "Cad00030", "&Segmento de Mercado", "CdSegm", "", true, true},
    {"Cadastros / Segmento de Mercado", "Cad00031", "&Preços Promocionais", "FPrecoPromSegm", "", true, true},
    {"Cadastros", "CdTran", "&Transportadoras", "FCadTrans", "", true, true},
    {"Cadastros", "Cad00032", "Pra&zo de Pagamento", "CadCdPra", "", true, true},
    {"Cadastros", "CtCtb", "Co&ntas Contábeis", "CadCtCt", "", true, true},
    {"Cadastros", "Cad00033", "Tipo de &Operações", "CadTipoOp", "", true, true},
    {"Cadastros", "Cad00039", "Contas Cai&xa", "CadPContas", "", true, true},
    {"Cadastros", "Cad00040", "Forma de Pa&gto", "CadForma", "", true, true},
    {"Cadastros", "FChTroco", "Cheque(s) Troco", "ChTroco", "", true, true},
    {"Cadastros", "Causa", "Causas de &Inventários", "FCdCausa", "", true, true},
    {"Cadastros", "CdFili", "F&iliais", "CadFili", "", true, true},
    {"Cadastros", "CadMedic", "Médicos", "FormMedicos", "", true, true},
    {"Cadastros", "CdUsu", "&Usuários", "CadUsuarios", "Ctrl+U", true, true},
    {"Cadastros / Parâmetros", "ParaPst", "&Vorev", "FCdParaPosto", "", true, true},
    {"Cadastros / Parâmetros", "ParaGer", "&Gerais", "FCadPaGe", "", true, true},
    {"Cadastros / Parâmetros", "ParaLoc", "&Local", "FCdPaFa", "", true, true},
    {"Relatórios", "Rel00001", "&Movimento por Produto", "FRlKardex", "", true, true},
    {"Relatórios", "Rel00002", "Movimento &Diário", "FRlMvDiari", "", true, true},
    {"Relatórios / LMC", "Rel00003", "&Livro Movimentação ( LMC )", "FRlLmc", "", true, true},
    {"Relatórios / LMC", "TermoAE", "Termo de Abertura/Encerramento", "FrmAbertFecham", "", true, true},
    {"Relatórios", "Rel00004", "D&iferenças no Caixa", "FRlDifCaixa", "", true, true},
    {"Relatórios", "Rel00005", "&Vendas de Combustíveis", "FRlVendCombustiveis", "", true, true},
    {"Relatórios", "Rel00006", "Vendas / &Serviços", "FRlServicos", "", true, true},
    {"Relatórios", "Rel00007", "&Fechamento de Caixa", "FRlEncerrantes", "", true, true},
    {"Relatórios / Cheques", "RelS0001", "&Movimentação de Cheques", "FRelMvCheque", "", true, true},
    {"Relatórios / Fluxo de Caixa", "RelS0003", "&Analítico", "FRlFluAn", "", true, true},
    {"Relatórios / Fluxo de Caixa", "RelS0004", "&Sintético", "FRlFluSi", "", true, true},
    {"Relatórios / Fluxo de Caixa", "RelS0005", "&Realizado", "frfluxocai", "", true, true},
    {"Relatórios", "Rel00010", "Vendas por &Período / Turno", "FRlVendasPer", "", true, true},
    {"Relatórios", "Rel00011", "Vendas ECF Pe&ríodo / Turno", "FRlVendasECFPer", "", true, true},
    {"Relatórios", "Rel00012", "Vencimentos por &Cliente", "FRlVcCli", "", true, true},
    {"Relatórios", "Rel00013", "Lucratividade de Pr&odutos", "FRlLucratividade", "", true, true},
    {"Relatórios", "Rel00014", "Movime&ntação por Cliente", "FRlMovCl", "", true, true},
    {"Relatórios", "Rel00017", "Movimento de T&urnos", "FRlMvTurnos", "", true, true},
    {"Relatórios", "RelCFret", "Cartas Frete recebidas", "RelCFret", "", true, true},
    {"Relatórios", "RelBrind", "Controle de Brindes", "Controle de Brindes", "", false, false},
    {"Relatórios", "Rel00018", "&1 - Compras por Período", "FRlComprasPer", "", true, true},
    {"Relatórios", "Rel00019", "&2 - Movimento de Clientes por Contrato", "FRlMvContrato", "", true, true},
    {"Relatórios", "Rel00020", "&3 - Contratos de Abastecimentos", "FRLContratos", "", true, true},
    {"Relatórios", "Rel00022", "&4 - Relatório Gerencial ECF", "FRelGerencial", "", true, true},
    {"Relatórios / 5 - Relatórios Personalizados", "Rel00024", "&Relatório com Layout", "FGRelRelatorio", "",
     true, true},
    {"Relatórios", "Rel00025", "&6 - Estoque por Grupo", "FRlEstGrup", "", true, true},
    {"Relatórios", "Rel00021", "&7 - Resumo de Operações", "FRlResumoOper", "", true, true},
    {"Relatórios", "LisServ", "&8 - Listagem de Serviços", "FListaSevicos", "", true, true},
    {"Movimento", "Turnos", "&Abertura de Turnos", "FAbreTurno", "Ctrl+F1", true, true},
    {"Movimento", "MedFis", "&Medição Física", "FMedicaoFisica", "Ctrl+F2", true, true},
    {"Movimento", "Fiscal", "Vendas PA&F", "Livre", "Ctrl+F3", true, true},
    {"Movimento", "NFiscal", "Vendas Pdv &não Fiscal", "FPDVNFisc", "Ctrl+F4", false, false},
    {"Movimento", "EnProd", "Entrada de &Produtos", "FEntProd", "Ctrl+F5", true, true},
    {"Movimento", "Encerra", "Fechamento de &Turnos", "FEncerrantes", "Ctrl+F6", true, true},
    {"Movimento", "EmitNf", "Emissã&o de NF", "FNfVarPedPosto", "Ctrl+F7", true, true},
    {"Movimento", "EntSaid", "Entrada/Saídas", "FDigEmNF", "", true, true},
    {"Movimento", "MCancFat", "&Cancela Faturamento", "FCancFat", "", false, false},
    {"Movimento", "AnaComb", "A&nálise de Combustível", "FRegAnaComb", "", true, true},
    {"Movimento", "RedZ", "&Dados Gerais  Redução Z", "FDadosRedZ", "", true, true},
    {"Movimento", "Sintegra", "Gerar Arquivo &Sintegra / GAM-57", "FGeraSintegra", "", true, true},
    {"Movimento", "Inciso", "Gerar Arquivo &Inciso XII", "FArqIncisoXII", "", true, true},
    {"Movimento", "DigEmiNf", "&Digitação/Emissão de Nf", "FDigEmNf", "", true, true},
    {"Movimento", "BAbast", "&Baixar Abastecimento", "FBAbast", "", true, true},
    {"NF-e", "TrCtNFe", "&Transmissão NF-e em Contingência", "FTransmContNFe", "", true, true},
    {"NF-e", "InutNFe", "&Inutilização de NF-e", "FInutilizacaoNFe", "", true, true},
    {"NF-e", "StatNFe", "&Status do Serviço NF-e", "FStatusServicoNFe", "", true, true},
    {"NF-e", "ConfNFe", "&Configuração da NF-e", "FConfiguracaoNFe", "", true, true},
    {"NFS-e", "StatNFSe", "&Status NFS-e", "FStatusNFSe", "", true, true},
    {"Utilitários", "Config", "&Configurações Pdv", "Livre", "", false, false},
    {"Utilitários", "RepECF", "&Reprocessa ECF", "FReprocessaECF", "", false, false},
    {"Utilitários", "AcRedZ", "&Acerta Relatório Gerencial", "FAcertaRedZ", "", false, false},
    {"Utilitários", "AtualzBD", "Atualiza base de dados", "AtualBD", "", true, true},
    {"Utilitários / Tabulação", "TabNF", "Tabulação de &Nf", "FTabNF", "", true, true},
    {"Utilitários / Tabulação", "TabPdv", "Tabulação de PD&V", "FTabPdv", "", true, true},
    {"Utilitários / Tabulação", "TabEtq", "Configuração de &Etiquetas", "FTabEtqConfig", "", true, true},
    {"Utilitários / Sistema", "Agenda", "&Agenda", "FCalendAgenda", "", true, true},
    {"Utilitários / Sistema", "User", "&Troca Usuário/Empresa", "livre", "", true, true},
    {"Utilitários / Sistema", "Calc", "&Calculadora", "livre", "", true, true},
    {"Utilitários / Sistema", "Calend", "Ca&lendário", "livre", "", true, true},
    {"Utilitários", "Sair2", "&Sair", "livre", "", true, true},
};

QString semAcelerador(const char *legenda)
{
    return QString::fromUtf8(legenda).remove(QLatin1Char('&'));
}

QString caminho(const ItemMenu &i)
{
    QStringList partes;
    for (const ItemMenu *p = FItemMenu(QString::fromUtf8(i.pai)); p; p = FItemMenu(QString::fromUtf8(p->pai)))
        partes.prepend(semAcelerador(p->legenda));
    return partes.join(QStringLiteral(" / "));
}

std::vector<const ItemMenu *> folhas()
{
    std::vector<const ItemMenu *> r;
    for (const ItemMenu &i : FArvoreMenu())
        if (!FEhSubmenu(QString::fromUtf8(i.nome)) && *i.pai)
            r.push_back(&i);
    return r;
}

} // namespace

TEST(ArvoreMenu, FolhasItemPorItem)
{
    std::vector<const ItemMenu *> arvore = folhas();
    // The Facture cheque item has no action and sits hidden after the cheque movement report.
    const auto facture = std::find_if(arvore.begin(), arvore.end(),
                                      [](const ItemMenu *i) { return QLatin1String(i->nome) == "RelS0002"; });
    ASSERT_NE(facture, arvore.end());
    EXPECT_EQ(QLatin1String((*(facture - 1))->nome), QLatin1String("RelS0001"));
    EXPECT_FALSE((*facture)->visivel);
    EXPECT_STREQ((*facture)->dica, "Facture");
    EXPECT_EQ(caminho(**facture), QStringLiteral("Relatórios / Cheques"));
    arvore.erase(facture);

    ASSERT_EQ(arvore.size(), std::size(kFolhas));
    for (std::size_t n = 0; n < arvore.size(); ++n) {
        const ItemMenu &i = *arvore[n];
        const Esperado &e = kFolhas[n];
        SCOPED_TRACE(e.nome);
        EXPECT_STREQ(i.nome, e.nome);
        EXPECT_EQ(caminho(i), QString::fromUtf8(e.caminho));
        EXPECT_STREQ(i.legenda, e.legenda);
        EXPECT_STREQ(i.dica, e.dica);
        EXPECT_STREQ(i.atalho, e.atalho);
        EXPECT_EQ(i.visivel, e.visivel);
        EXPECT_EQ(i.habilitado, e.habilitado);
    }
}

// Items the clerk reaches by their letter once their menu is open: each has one no other item of
// that menu has (a shared letter only moves between the items, opening neither).
TEST(ArvoreMenu, LetraPropriaNoSeuMenu)
{
    const auto letra = [](const char *legenda) {
        const QString t = QString::fromUtf8(legenda);
        const qsizetype i = t.indexOf(QLatin1Char('&'));
        return i >= 0 && i + 1 < t.size() ? t.at(i + 1).toUpper() : QChar();
    };
    for (const char *nome : {"EnProd", "Encerra"}) {
        SCOPED_TRACE(nome);
        const ItemMenu *item = FItemMenu(QLatin1String(nome));
        ASSERT_NE(item, nullptr);
        const QChar propria = letra(item->legenda);
        ASSERT_FALSE(propria.isNull());
        for (const ItemMenu &i : FArvoreMenu())
            if (&i != item && QLatin1String(i.pai) == QLatin1String(item->pai)) {
                EXPECT_NE(letra(i.legenda), propria) << i.nome;
            }
    }
}

TEST(ArvoreMenu, NomesCurtosUnicosEEntradasDoTopo)
{
    QSet<QString> nomes;
    for (const ItemMenu &i : FArvoreMenu()) {
        const QString nome = QString::fromUtf8(i.nome);
        EXPECT_FALSE(nomes.contains(nome)) << i.nome;
        nomes.insert(nome);
        if (*i.pai) {
            EXPECT_LE(nome.size(), 8) << i.nome;
            EXPECT_NE(FItemMenu(QString::fromUtf8(i.pai)), nullptr) << i.nome;
        }
    }
    QStringList topo;
    for (const ItemMenu &i : FArvoreMenu())
        if (!*i.pai)
            topo << QStringLiteral("%1=%2").arg(QLatin1String(i.nome), QString::fromUtf8(i.legenda));
    EXPECT_EQ(topo, (QStringList{"Consultas1=&Consultas", "Cadastros1=C&adastros", "Movimento1=&Relatórios",
                                 "Movimento2=&Movimento", "MenuNFe=&NF-e", "MenuNFSe=NFS-&e",
                                 "Utilitrios2=&Utilitários"}));
    // The market-segment submenu is shown, the promotional prices per segment being opened from
    // it; agenda and calendar carry their tags.
    EXPECT_TRUE(FItemMenu(QStringLiteral("Cad00029"))->visivel);
    EXPECT_EQ(FItemMenu(QStringLiteral("Agenda"))->tag, 1);
    EXPECT_EQ(FItemMenu(QStringLiteral("Calend"))->tag, 3);
}

TEST(ArvoreMenu, BotoesApontamParaItensDoMenu)
{
    const QStringList esperados{"SBSintegra", "SpKardex",        "SpCadProd",      "SpCliente",
                                "SPTurnos",   "SPMedicaoFisica", "SPVendasFiscal", "SPVendasNaoFiscal",
                                "SpEntProd",  "SPEncerrantes",   "SPLmc",          "SPSair",
                                "BtAgenda"};
    QStringList nomes;
    for (const BotaoMenu &b : FBotoesMenu()) {
        nomes << QString::fromUtf8(b.nome);
        if (QLatin1String(b.nome) != "SBSintegra") {
            EXPECT_NE(FItemMenu(QString::fromUtf8(b.executa)), nullptr) << b.nome;
        }
        if (*b.habilitaCom) {
            EXPECT_NE(FItemMenu(QString::fromUtf8(b.habilitaCom)), nullptr) << b.nome;
        }
    }
    EXPECT_EQ(nomes, esperados);
}

TEST(ArvoreMenu, FormsDaDica)
{
    const struct
    {
        const char *dica;
        QStringList forms;
    } casos[] = {
        {"FCdProd", {"FCdProd"}},
        {"FDmSerie; FEntProd", {"FDmSerie", "FEntProd"}},
        {"livre", {}},
        {"Livre", {}},
        {"", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FFormsDaDica(QString::fromUtf8(c.dica)), c.forms) << c.dica;
}

TEST(ArvoreMenu, AcessoTotalHabilitaTudoInclusiveOsOcultos)
{
    const ResultadoAcesso r = FPassoAcesso([](const QString &) { return QString(); }, true);
    for (const ItemMenu &i : FArvoreMenu())
        EXPECT_TRUE(r.habilitadoItem(QString::fromUtf8(i.nome))) << i.nome;
    // Every form named by a hint gets "3"; "livre" items add no row.
    int linhas = 0;
    for (const LinhaNivelAcesso &l : r.niveis) {
        EXPECT_EQ(l.NIVEL, QStringLiteral("3"));
        EXPECT_NE(l.FORM.compare(QLatin1String("livre"), Qt::CaseInsensitive), 0);
        ++linhas;
    }
    EXPECT_EQ(linhas, 114 + 2 + 1 + 1 + 1 - 6); // six leaves are "livre"/"Livre"
}

TEST(ArvoreMenu, NiveisPorItemHabilitamFolhasESubmenus)
{
    // Only a grade item and the cheque query: their submenus open, Cadastros through them; every
    // other leaf under Cadastros stays off, and so does Sair without its own level.
    const std::map<QString, QString> niveis{
        {"Cad00007", "2"}, {"PesqCh", "1"}, {"Cad00002", "0"}, {"Cad00018", "0"}, {"Sair2", ""}};
    const auto nivel = [&](const QString &n) {
        const auto it = niveis.find(n);
        return it == niveis.end() ? QString() : it->second;
    };
    ResultadoAcesso r = FPassoAcesso(nivel, false);
    for (const char *ligado : {"Cad00007", "GradEsp", "ProdServ", "Cadastros1", "PesqCh", "Consultas1"})
        EXPECT_TRUE(r.habilitadoItem(QLatin1String(ligado))) << ligado;
    for (const char *desligado :
         {"Cad00002", "Cad00018", "CadClie", "Cad00008", "Sair2", "Utilitrios2", "MvProd"})
        EXPECT_FALSE(r.habilitadoItem(QLatin1String(desligado))) << desligado;

    // Level "0" everywhere under Cadastros: the whole entry is off.
    r = FPassoAcesso([](const QString &) { return QStringLiteral("0"); }, false);
    EXPECT_FALSE(r.habilitadoItem(QStringLiteral("Cadastros1")));

    PGravaNiveisAcesso(FPassoAcesso(nivel, false));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("CdGrade")), QStringLiteral("2"));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FPesqCheques")), QStringLiteral("1"));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCdProd")), QStringLiteral("0"));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCdGrupo")), QStringLiteral("0"));
}

TEST(ArvoreMenu, FormDeDoisItensFicaComONivelDoItemLiberado)
{
    // The same form behind two items: the one without access must not hide the other's level.
    const std::vector<ItemMenu> arvore{{"", "Cad", "&Cadastros", "", ""},
                                       {"Cad", "ItemA", "A", "FCdProd", ""},
                                       {"Cad", "ItemB", "B", "FCdProd;FCdGrupo", ""}};
    const std::map<QString, QString> niveis{{"ItemA", "0"}, {"ItemB", "2"}};
    const ResultadoAcesso r = FPassoAcesso(
        arvore, [&](const QString &n) { return niveis.at(n); }, false);
    EXPECT_FALSE(r.habilitadoItem(QStringLiteral("ItemA")));
    EXPECT_TRUE(r.habilitadoItem(QStringLiteral("ItemB")));
    PGravaNiveisAcesso(r);
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCdProd")), QStringLiteral("2"));
    EXPECT_EQ(FNivelAcessoNome(QStringLiteral("FCdGrupo")), QStringLiteral("2"));
}
