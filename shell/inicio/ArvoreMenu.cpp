#include "shell/inicio/ArvoreMenu.h"

#include <QSet>

namespace shell {

namespace {

constexpr bool Oculto = false;
constexpr bool Desabilitado = false;

// Submenus carry no hint; the names of the inner submenus are ours (they key no access level).
const std::vector<ItemMenu> g_arvore = {
    {"", "Consultas1", "&Consultas", "", ""},
    {"Consultas1", "PesqCh", "&Cheques em Aberto", "FPesqCheques", "Ctrl+P"},
    {"Consultas1", "MvProd", "&Movimento Por Produto", "FCoKardex", "Ctrl+M"},
    {"Consultas1", "VdPrePra", "Vendas por preço praticado", "Vendas por preço praticado", ""},
    {"Consultas1", "GrafEcf", "Gráficos do ECF", "", ""},
    {"GrafEcf", "HrPico", "&Horário de Pico", "FHorPico", "", Oculto},
    {"GrafEcf", "VenFrent", "Vendas por &Frentistas", "FVendFrent", ""},
    {"Consultas1", "CxaCent", "C&aixa Centralizado", "FCaixaCentr", ""},

    {"", "Cadastros1", "C&adastros", "", ""},
    {"Cadastros1", "ProdServ", "Produtos / Serviços", "", ""},
    {"ProdServ", "Cad00002", "&Produtos", "FCdProd", "Ctrl+P"},
    {"ProdServ", "Cad00003", "&Grupos", "FCdGrupo", ""},
    {"ProdServ", "Cad00004", "&Sub-grupos", "FCdProSG", ""},
    {"ProdServ", "Cad00005", "Classificação &Fiscal", "FCdClasFi", ""},
    {"ProdServ", "Cad00034", "&Mensagens Tributárias", "FCdMenTb", ""},
    {"ProdServ", "GradEsp", "Grades/Especificação", "", ""},
    {"GradEsp", "Cad00007", "&Grade Comum/Especial", "CdGrade", ""},
    {"GradEsp", "Cad00008", "Grade &Composta", "fcadTsubgrade", ""},
    {"GradEsp", "Cad00009", "&Definir grades para os produtos", "FProdGrade", ""},
    {"GradEsp", "Cad00010", "Definição Automatica", "FDefAut", ""},
    {"ProdServ", "MCdLocz", "&Localização", "CdLocProd", ""},
    {"ProdServ", "Cad00011", "F&abricantes", "FCdFabri", ""},
    {"ProdServ", "Cad00012", "&Relação de Fornecedores", "FCdPrFor", ""},
    {"ProdServ", "Cad00013", "&Unidades de Vendas", "FCdUnid", ""},
    {"ProdServ", "TbFrete", "Tabela de Fr&etes a Cobrar do Cliente", "FCdTbFret", ""},
    {"ProdServ", "CST", "CST", "FCST", ""},
    {"Cadastros1", "CadClie", "Clientes", "", ""},
    {"CadClie", "Cad00018", "&Clientes", "FCadClie", ""},
    {"CadClie", "Cad00019", "C&ontrato de Abastecimento", "FAutAbast", ""},
    {"CadClie", "Cad00035", "Altera &Preços Promocionais", "FAlteraPrecoProm", ""},
    {"CadClie", "Cad00020", "C&lassificação de Clientes", "FCdClCli", ""},
    {"CadClie", "Cad00021", "&Administradoras de Cartões/Convênios", "FCdAdmCC", ""},
    {"CadClie", "Cad00022", "&Liberação do Cadastro", "FLibCad", ""},
    {"CadClie", "InclCre", "C&rédito", "FIncCr", "", Oculto},
    {"CadClie", "CdOpCel", "&Operadoras de Celular", "FCdOpCel", ""},
    {"CadClie", "CadPais", "&Países", "FCadPaises", ""},
    {"CadClie", "CartaCli", "Cartas e E-&mails", "FFiltroCl", ""},
    {"Cadastros1", "CadVend", "Vendedores / Frentistas", "", ""},
    {"CadVend", "Cad00015", "&Vendedores", "FCdVende", ""},
    {"CadVend", "Cad00016", "&Praça de Trabalho", "FCdPractr", ""},
    {"Cadastros1", "CadForn", "Fornecedores", "", ""},
    {"CadForn", "Cad00037", "&Fornecedores", "FCdForne", ""},
    {"CadForn", "Cad00038", "&Tipos de Fornecedores", "CadTipFor", ""},
    {"Cadastros1", "Cad00023", "Tan&ques de Combustíveis", "FCadTanques", ""},
    {"Cadastros1", "Cad00024", "&Bombas / Bicos", "FCadBombas", ""},
    {"Cadastros1", "TabMed", "Tabela de &Medição Física", "FTabelaMedica", ""},
    {"Cadastros1", "Turnos1", "Tu&rnos", "CadTurnos", ""},
    {"Cadastros1", "CidEstBa", "Cidades/Estados/Bairros", "", ""},
    {"CidEstBa", "Cad00026", "&Cidades", "CadCid", ""},
    {"CidEstBa", "Cad00027", "&Estados", "CadEST", ""},
    {"CidEstBa", "Cad00028", "Bairros", "FrmCadBairro", ""},
    // Shown: the promotional prices per segment are opened from here.
    {"Cadastros1", "Cad00029", "&Segmento de Mercado", "", ""},
    {"Cad00029", "Cad00030", "&Segmento de Mercado", "CdSegm", ""},
    {"Cad00029", "Cad00031", "&Preços Promocionais", "FPrecoPromSegm", ""},
    {"Cadastros1", "CdTran", "&Transportadoras", "FCadTrans", ""},
    {"Cadastros1", "Cad00032", "Pra&zo de Pagamento", "CadCdPra", ""},
    {"Cadastros1", "CtCtb", "Co&ntas Contábeis", "CadCtCt", ""},
    {"Cadastros1", "Cad00033", "Tipo de &Operações", "CadTipoOp", ""},
    {"Cadastros1", "Cad00039", "Contas Cai&xa", "CadPContas", ""},
    {"Cadastros1", "Cad00040", "Forma de Pa&gto", "CadForma", ""},
    {"Cadastros1", "FChTroco", "Cheque(s) Troco", "ChTroco", ""},
    {"Cadastros1", "Causa", "Causas de &Inventários", "FCdCausa", ""},
    {"Cadastros1", "CdFili", "F&iliais", "CadFili", ""},
    {"Cadastros1", "CadMedic", "Médicos", "FormMedicos", ""},
    {"Cadastros1", "CdUsu", "&Usuários", "CadUsuarios", "Ctrl+U"},
    {"Cadastros1", "Parametr", "Parâmetros", "", ""},
    {"Parametr", "ParaPst", "&Vorev", "FCdParaPosto", ""},
    {"Parametr", "ParaGer", "&Gerais", "FCadPaGe", ""},
    {"Parametr", "ParaLoc", "&Local", "FCdPaFa", ""},

    {"", "Movimento1", "&Relatórios", "", ""},
    {"Movimento1", "Rel00001", "&Movimento por Produto", "FRlKardex", ""},
    {"Movimento1", "Rel00002", "Movimento &Diário", "FRlMvDiari", ""},
    {"Movimento1", "RelLmc", "LMC", "", ""},
    {"RelLmc", "Rel00003", "&Livro Movimentação ( LMC )", "FRlLmc", ""},
    {"RelLmc", "TermoAE", "Termo de Abertura/Encerramento", "FrmAbertFecham", ""},
    {"Movimento1", "Rel00004", "D&iferenças no Caixa", "FRlDifCaixa", ""},
    {"Movimento1", "Rel00005", "&Vendas de Combustíveis", "FRlVendCombustiveis", ""},
    {"Movimento1", "Rel00006", "Vendas / &Serviços", "FRlServicos", ""},
    {"Movimento1", "Rel00007", "&Fechamento de Caixa", "FRlEncerrantes", ""},
    {"Movimento1", "RelCheq", "C&heques", "", ""},
    {"RelCheq", "RelS0001", "&Movimentação de Cheques", "FRelMvCheque", ""},
    {"RelCheq", "RelS0002", "&Cheques (Facture)", "Facture", "", Oculto},
    {"Movimento1", "FluxoCx", "&Fluxo de Caixa", "", ""},
    {"FluxoCx", "RelS0003", "&Analítico", "FRlFluAn", ""},
    {"FluxoCx", "RelS0004", "&Sintético", "FRlFluSi", ""},
    {"FluxoCx", "RelS0005", "&Realizado", "frfluxocai", ""},
    {"Movimento1", "Rel00010", "Vendas por &Período / Turno", "FRlVendasPer", ""},
    {"Movimento1", "Rel00011", "Vendas ECF Pe&ríodo / Turno", "FRlVendasECFPer", ""},
    {"Movimento1", "Rel00012", "Vencimentos por &Cliente", "FRlVcCli", ""},
    {"Movimento1", "Rel00013", "Lucratividade de Pr&odutos", "FRlLucratividade", ""},
    {"Movimento1", "Rel00014", "Movime&ntação por Cliente", "FRlMovCl", ""},
    {"Movimento1", "Rel00017", "Movimento de T&urnos", "FRlMvTurnos", ""},
    {"Movimento1", "RelCFret", "Cartas Frete recebidas", "RelCFret", ""},
    {"Movimento1", "RelBrind", "Controle de Brindes", "Controle de Brindes", "", Oculto, Desabilitado},
    {"Movimento1", "Rel00018", "&1 - Compras por Período", "FRlComprasPer", ""},
    {"Movimento1", "Rel00019", "&2 - Movimento de Clientes por Contrato", "FRlMvContrato", ""},
    {"Movimento1", "Rel00020", "&3 - Contratos de Abastecimentos", "FRLContratos", ""},
    {"Movimento1", "Rel00022", "&4 - Relatório Gerencial ECF", "FRelGerencial", ""},
    {"Movimento1", "RelPers", "5 - Relatórios Personalizados", "", ""},
    {"RelPers", "Rel00024", "&Relatório com Layout", "FGRelRelatorio", ""},
    {"Movimento1", "Rel00025", "&6 - Estoque por Grupo", "FRlEstGrup", ""},
    {"Movimento1", "Rel00021", "&7 - Resumo de Operações", "FRlResumoOper", ""},
    {"Movimento1", "LisServ", "&8 - Listagem de Serviços", "FListaSevicos", ""},

    {"", "Movimento2", "&Movimento", "", ""},
    {"Movimento2", "Turnos", "&Abertura de Turnos", "FAbreTurno", "Ctrl+F1"},
    {"Movimento2", "MedFis", "&Medição Física", "FMedicaoFisica", "Ctrl+F2"},
    {"Movimento2", "Fiscal", "Vendas PA&F", "Livre", "Ctrl+F3"},
    {"Movimento2", "NFiscal", "Vendas Pdv &não Fiscal", "FPDVNFisc", "Ctrl+F4", Oculto, Desabilitado},
    {"Movimento2", "EnProd", "Entrada de &Produtos", "FEntProd", "Ctrl+F5"},
    {"Movimento2", "Encerra", "Fechamento de &Turnos", "FEncerrantes", "Ctrl+F6"},
    {"Movimento2", "EmitNf", "Emissã&o de NF", "FNfVarPedPosto", "Ctrl+F7"},
    {"Movimento2", "EntSaid", "Entrada/Saídas", "FDigEmNF", ""},
    {"Movimento2", "MCancFat", "&Cancela Faturamento", "FCancFat", "", Oculto, Desabilitado},
    {"Movimento2", "AnaComb", "A&nálise de Combustível", "FRegAnaComb", ""},
    {"Movimento2", "RedZ", "&Dados Gerais  Redução Z", "FDadosRedZ", ""},
    {"Movimento2", "Sintegra", "Gerar Arquivo &Sintegra / GAM-57", "FGeraSintegra", ""},
    {"Movimento2", "Inciso", "Gerar Arquivo &Inciso XII", "FArqIncisoXII", ""},
    {"Movimento2", "DigEmiNf", "&Digitação/Emissão de Nf", "FDigEmNf", ""},
    {"Movimento2", "BAbast", "&Baixar Abastecimento", "FBAbast", ""},

    // The electronic invoices' routines.
    {"", "MenuNFe", "&NF-e", "", ""},
    {"MenuNFe", "TrCtNFe", "&Transmissão NF-e em Contingência", "FTransmContNFe", ""},
    {"MenuNFe", "InutNFe", "&Inutilização de NF-e", "FInutilizacaoNFe", ""},
    {"MenuNFe", "StatNFe", "&Status do Serviço NF-e", "FStatusServicoNFe", ""},
    {"MenuNFe", "ConfNFe", "&Configuração da NF-e", "FConfiguracaoNFe", ""},
    {"", "MenuNFSe", "NFS-&e", "", ""},
    {"MenuNFSe", "StatNFSe", "&Status NFS-e", "FStatusNFSe", ""},

    {"", "Utilitrios2", "&Utilitários", "", ""},
    {"Utilitrios2", "Config", "&Configurações Pdv", "Livre", "", Oculto, Desabilitado},
    {"Utilitrios2", "RepECF", "&Reprocessa ECF", "FReprocessaECF", "", Oculto, Desabilitado},
    {"Utilitrios2", "AcRedZ", "&Acerta Relatório Gerencial", "FAcertaRedZ", "", Oculto, Desabilitado},
    {"Utilitrios2", "AtualzBD", "Atualiza base de dados", "AtualBD", ""},
    {"Utilitrios2", "Tabulac", "Tabulação", "", ""},
    {"Tabulac", "TabNF", "Tabulação de &Nf", "FTabNF", ""},
    {"Tabulac", "TabPdv", "Tabulação de PD&V", "FTabPdv", ""},
    // The label layouts, also reached from the label emission.
    {"Tabulac", "TabEtq", "Configuração de &Etiquetas", "FTabEtqConfig", ""},
    {"Utilitrios2", "Sistema", "Sistema", "", ""},
    {"Sistema", "Agenda", "&Agenda", "FCalendAgenda", "", true, true, 1},
    {"Sistema", "User", "&Troca Usuário/Empresa", "livre", ""},
    {"Sistema", "Calc", "&Calculadora", "livre", ""},
    {"Sistema", "Calend", "Ca&lendário", "livre", "", true, true, 3},
    {"Utilitrios2", "Sair2", "&Sair", "livre", ""},
};

const std::vector<BotaoMenu> g_botoes = {
    {"SBSintegra", "Sintegra", "Gerar Arquivo Sintegra", "SBSintegra", "Sintegra"},
    {"SpKardex", "Kardex", "  Movimentação por Produto", "MvProd", "MvProd"},
    {"SpCadProd", "Produtos", "  Manutenção de Produtos", "Cad00002", "Cad00002"},
    {"SpCliente", "Clientes", "  Manutenção de Clientes", "Cad00018", "Cad00018"},
    {"SPTurnos", "Turnos", "  Abertura de Turnos", "Turnos", "Turnos"},
    {"SPMedicaoFisica", "Med. Física", "  Medição Física", "MedFis", "MedFis"},
    {"SPVendasFiscal", "PAF", "  Vendas no Pdv Fiscal", "Fiscal", "Fiscal"},
    {"SPVendasNaoFiscal", "PDV", "  Vendas no Pdv não Fiscal", "NFiscal", "NFiscal", false},
    {"SpEntProd", "Entr. de NF", "  Entrada de Nf", "EnProd", "EnProd"},
    {"SPEncerrantes", "Fechamento", "Fechamento de turno", "Encerra", "Encerra"},
    {"SPLmc", "LMC", "  Livro de Movimentação de Combustíveis", "Rel00003", "Rel00003"},
    {"SPSair", "Sair", "  Sair", "Sair2", "Sair2"},
    {"BtAgenda", "", "  Calendário", "Calend", "Agenda"},
};

} // namespace

const std::vector<ItemMenu> &FArvoreMenu()
{
    return g_arvore;
}

const ItemMenu *FItemMenu(const QString &nome)
{
    for (const ItemMenu &i : g_arvore)
        if (QLatin1String(i.nome) == nome)
            return &i;
    return nullptr;
}

bool FEhSubmenu(const QString &nome)
{
    for (const ItemMenu &i : g_arvore)
        if (QLatin1String(i.pai) == nome)
            return true;
    return false;
}

QStringList FFormsDaDica(const QString &dica)
{
    QStringList forms;
    for (const QString &parte : dica.split(QLatin1Char(';'))) {
        const QString f = parte.trimmed();
        if (!f.isEmpty() && f.compare(QLatin1String("livre"), Qt::CaseInsensitive) != 0)
            forms << f;
    }
    return forms;
}

const std::vector<BotaoMenu> &FBotoesMenu()
{
    return g_botoes;
}

bool ResultadoAcesso::habilitadoItem(const QString &nome) const
{
    const auto it = habilitado.find(nome);
    return it != habilitado.end() && it->second;
}

ResultadoAcesso FPassoAcesso(const std::function<QString(const QString &)> &nivelItem, bool acessoTotal)
{
    return FPassoAcesso(g_arvore, nivelItem, acessoTotal);
}

ResultadoAcesso FPassoAcesso(const std::vector<ItemMenu> &arvore,
                             const std::function<QString(const QString &)> &nivelItem, bool acessoTotal)
{
    std::map<QString, const ItemMenu *> porNome;
    QSet<QString> submenus;
    for (const ItemMenu &i : arvore) {
        porNome.emplace(QString::fromUtf8(i.nome), &i);
        if (*i.pai)
            submenus.insert(QString::fromUtf8(i.pai));
    }
    ResultadoAcesso r;
    for (const ItemMenu &i : arvore)
        r.habilitado[QString::fromUtf8(i.nome)] = false;
    // Leaves first; then each enabled leaf enables the submenus above it.
    for (const ItemMenu &i : arvore) {
        const QString nome = QString::fromUtf8(i.nome);
        if (submenus.contains(nome))
            continue;
        const QString nivel = acessoTotal ? QStringLiteral("3") : nivelItem(nome).trimmed();
        // A leaf without access adds no rows: the first row of a form wins, so a "0" row would
        // hide the level the same form has through another item.
        if (nivel.isEmpty() || nivel == QLatin1String("0"))
            continue;
        for (const QString &form : FFormsDaDica(QString::fromUtf8(i.dica)))
            r.niveis.push_back({form, nivel});
        for (const ItemMenu *p = &i; p;) {
            r.habilitado[QString::fromUtf8(p->nome)] = true;
            const auto it = *p->pai ? porNome.find(QString::fromUtf8(p->pai)) : porNome.end();
            p = it == porNome.end() ? nullptr : it->second;
        }
    }
    return r;
}

void PGravaNiveisAcesso(const ResultadoAcesso &resultado)
{
    PEsvaziaNiveisAcesso();
    for (const LinhaNivelAcesso &l : resultado.niveis)
        PAdicionaNivelAcesso(l.FORM, l.NIVEL);
}

} // namespace shell
